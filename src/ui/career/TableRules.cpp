/*
 * Decides where a table draws its separators and contract marker, and turns a team's strength into
 * half stars and then into five slots. The table rules and starSlots depend on their arguments
 * alone, while teamStarsOf reads the configuration and the current career.
 */
#include "ui/career/TableRules.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RTeamStatusVO.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "career/config/LeagueVO.h"

namespace {

constexpr int kMaxHalfStars = 10;

}  // namespace

bool TableRules::lineUnder(const K4RTeamStatusVO& line, int renderOrder, const LeagueVO& league) {
    if (line.cupID != 0) return renderOrder == 1;
    const bool lastPromotion = league.upLeagueIndex != league.index && renderOrder + 1 == league.upTeamNum;
    // A league naming itself as its lower league has no relegation line. With 20 teams and 3 going
    // down, renderOrder 16 gives 20 - 16 = 4 = 3 + 1, so the line is under place 17.
    const bool lastSafe =
        league.downLeagueIndex != league.index && league.teamNum - renderOrder == league.downTeamNum + 1;
    return lastPromotion || lastSafe;
}

int TableRules::contractMarkerIndex(int teamOrder, const LeagueVO& league, int rowCount) {
    const int n = teamOrder == -1 ? league.teamNum - league.downTeamNum : teamOrder;
    return std::clamp(n, 0, std::max(0, rowCount));
}

// A value of 7 fills slots 0 to 2, makes slot 3 a half and leaves slot 4 empty.
std::array<StarSlot, 5> starSlots(int v) {
    std::array<StarSlot, 5> slots{};
    for (int i = 0; i < 5; ++i) {
        if (i < v / 2)
            slots[static_cast<std::size_t>(i)] = StarSlot::FULL;
        else if (v % 2 == 1 && i == v / 2)
            slots[static_cast<std::size_t>(i)] = StarSlot::HALF;
    }
    return slots;
}

int teamStarsOf(int teamID) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    if (!team) return 0;
    int star = team->star;
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career || teamID != career->myClub || team->isNationalTeam() ||
        !K4RGlobalSim::instance().myLeagueTeamStatusVO())
        return star;
    const LeagueVO* now = K4RLeagueConfProxy::instance().getLeagueVOByIndex(career->leagueIndex);
    const LeagueVO* org = K4RLeagueConfProxy::instance().getLeagueVOByIndex(team->orgLeagueIndex);
    if (now && org) {
        const int d = now->difficulty - org->difficulty;
        // Only a rise of one or two difficulty steps counts; a club in its configured league or a
        // lower one keeps its stars.
        if (d == 1 || d == 2) star += d;
    }
    return std::min(star, kMaxHalfStars);
}
