/*
 * Works out season-end payouts from the arguments alone, neither reading nor changing career
 * state. The cup's coins fall in a straight line with the finishing place, and the contract award
 * shrinks with the targets missed.
 */
#include "ui/career/SeasonResultRules.h"

#include <algorithm>
#include <charconv>

#include "career/K4RContractVO.h"
#include "career/config/K4RCupVO.h"

namespace season_result {

int leagueLevel(std::string_view leagueIndex) {
    const std::size_t cut = leagueIndex.find('_');
    if (cut == std::string_view::npos) return 1;
    // from_chars leaves this value alone when it finds no number, so "10015_x" still gives 1.
    int level = 1;
    const std::string_view digits = leagueIndex.substr(cut + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return level;
}

int cupCoins(const K4RCupVO& cup, int level, int order) {
    int most = 200;
    int least = 30;
    if (cup.isNationalMatch) {
        if (cup.isWC()) most = 240;
    } else if (level == 2) {
        most = 150;
        least = 20;
    } else if (level == 3) {
        most = 80;
        least = 10;
    }
    if (order == cup.maxTeams || cup.maxTeams <= 0) return least;
    // In a 16-team club cup at level 1, place 8 pays 200 - 170 * 7 / 16 = 125.6, cut to 125; place
    // 16 has already returned 30.
    const double coins = most + static_cast<double>(least - most) * (order - 1) / cup.maxTeams;
    return static_cast<int>(coins);
}

int cupStarPoints(int coins) {
    return static_cast<int>(std::clamp(coins * 1.2, 50.0, 300.0));
}

ContractAward contractAward(const K4RContractVO& contract, bool leagueMet, bool cupMet) {
    ContractAward award;
    award.allDone = leagueMet && cupMet;
    award.anyDone = leagueMet || cupMet;
    award.coins = contract.awardCoinWhenDone;
    award.starPoints = contract.awardStarPointsWhenDone;
    if (award.allDone) return award;
    // For 100 coins and 50 star points, one target met gives 50 and 16, none gives 20 and 10.
    if (award.anyDone) {
        award.coins /= 2;
        award.starPoints /= 3;
    } else {
        award.coins /= 5;
        award.starPoints /= 5;
    }
    return award;
}

bool leagueTargetMet(int teamOrder, int place, bool inRelegation) {
    return teamOrder == -1 ? !inRelegation : teamOrder >= place;
}

}  // namespace season_result
