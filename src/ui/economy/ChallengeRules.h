#pragma once
#include <string>

struct K4REventMatchVO;
struct K4RFreeKickMatchVO;

// What a play button of an event or free-kick cell does, by the first check that fails.
enum class PlayStep { NOTHING, ENERGY_SHOP, COIN_SHOP, EXPIRED, PREPARE };

// The rules of the event and free-kick cells, as plain functions of the career's numbers.
namespace ChallengeRules {

struct EventFacts {
    bool isCurrent = false;
    int energy = 0;
    int clubStar = 0;  // half stars
    int coins = 0;
    double leftRefreshTime = 0;
};
PlayStep eventPlay(const K4REventMatchVO& match, const EventFacts& facts);

struct FreeKickFacts {
    bool allDone = false;
    bool isCurrent = false;
    int energy = 0;
    int coins = 0;
};
PlayStep freeKickPlay(const K4RFreeKickMatchVO& match, const FreeKickFacts& facts);

// The opponents' kit before the clash table: never the player's own.
int opponentKit(int myKit, int theirKit);
// The kits of an event or free-kick match into the kick scene's temporary kits.
void setMatchKits(int myTeam, int enemeyTeam);

// The match is still one of the career's event list, not yet won: a list redrawn while the preparation
// screen was open makes it stale, and then nothing may be spent or booked on it.
bool stillListed(const K4REventMatchVO& match);

// "-n" for a cost above 0, else the bare number; "+n" for an award.
std::string cost(int value);
std::string award(int value);

}  // namespace ChallengeRules
