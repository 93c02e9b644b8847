/*
 * Works out a cup's rounds, team counts and entry rules from its size, its home and away flag and
 * its teams list. The round numbers written out in these methods describe the same layouts, so a
 * change to one has to be carried into the others.
 */
#include "career/config/K4RCupVO.h"

int K4RCupVO::totalRounds() const {
    // Sizes other than 32 have 3 group and 3 knockout rounds. With 32 teams there are four
    // knockout steps: 3 + 4 = 7 rounds, or 6 + 3 * 2 + 1 = 13 when each step but the final takes
    // two legs.
    if (maxTeams != 32) return 6;
    return homeAwayRound ? 13 : 7;
}

int K4RCupVO::getTeamNumInRound(int round) const {
    if (round <= totalRoundsInGroupStage()) return maxTeams;
    if (maxTeams != 32) {
        switch (round) {
            case 4:
                return maxTeams / 2;
            case 5:
                return maxTeams / 4;
            case 6:
                return maxTeams / 8;
            default:
                return 1;
        }
    }
    if (homeAwayRound) {
        // Two rounds per step: 7 and 8 have 16 teams, 9 and 10 have 8, 11 and 12 have 4. After the
        // final one team is left.
        if (round <= 8) return 16;
        if (round <= 10) return 8;
        if (round <= 12) return 4;
        return round == 13 ? 2 : 1;
    }
    switch (round) {
        case 4:
            return 16;
        case 5:
            return 8;
        case 6:
            return 4;
        case 7:
            return 2;
        default:
            return 1;
    }
}

bool K4RCupVO::canJoin(std::string_view leagueIndex, int order) const {
    for (const CupTeamInfoVO& entry : teams) {
        // The first entry for the league decides, both ends included: places 1 to 7 admit 7 and
        // refuse 8.
        if (entry.leagueDex == leagueIndex) return entry.minOrder <= order && order <= entry.maxOrder;
    }
    return false;
}

bool K4RCupVO::isMustWinOrLoseRound(int round) const {
    if (maxTeams != 32) return round > totalRoundsInGroupStage();
    // These are the second legs and the single final, so a first leg such as round 7 gives false.
    if (homeAwayRound) return round == 8 || round == 10 || round == 12 || round == 13;
    return round >= 4 && round <= 8;
}
