#pragma once
#include <string_view>

struct K4RContractVO;
struct K4RCupVO;

// What the season-end result screens pay: plain rules over the cup, the league level and the contract.
namespace season_result {

// The league level behind an index like "10015_2" (1 is the top league); 1 when it has none.
int leagueLevel(std::string_view leagueIndex);

// Coins for finishing a cup at order (1 champion ... maxTeams out in the first round).
int cupCoins(const K4RCupVO& cup, int level, int order);
// Star points for those coins: 1.2 times, within 50 and 300.
int cupStarPoints(int coins);

struct ContractAward {
    int coins = 0;
    int starPoints = 0;
    bool allDone = false;
    bool anyDone = false;
};
// A contract without a cup target passes cupMet true, so the league alone judges it.
ContractAward contractAward(const K4RContractVO& contract, bool leagueMet, bool cupMet);

// Whether a league target is met by a final place (-1: anywhere outside the relegation zone).
bool leagueTargetMet(int teamOrder, int place, bool inRelegation);

}  // namespace season_result
