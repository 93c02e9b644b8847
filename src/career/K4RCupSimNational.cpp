/*
 * Selects the national tournament of the season and runs it on the base class's draw and booking,
 * with cupStatus() pointing them at the record's national slot. init() looks for a tournament held
 * this year and starts it only if the player's club rates high enough. Candidates are ranked by a
 * random ability rather than the fixed one, so the ladder can differ between runs.
 */
#include "career/K4RCupSimNational.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"

namespace {

// An unknown nation gives zone 0, which leaves only the cups open to all zones.
int zoneOfNation(int nationID) {
    const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(nationID);
    return nation ? nation->zone : 0;
}

int difficultyOf(const std::string& leagueIndex) {
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return league ? league->difficulty : 0;
}

}  // namespace

std::optional<K4RCupStatus>* K4RCupSimNational::cupStatus() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? &record->nationalCupStatus : nullptr;
}

void K4RCupSimNational::init() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    const int zone = zoneOfNation(record->playerNation);
    const K4RCupVO* held = nullptr;
    for (const K4RCupVO* cup : K4RCupConfProxy::instance().cupList()) {
        if (!cup->isNationalMatch || (cup->zone != 0 && cup->zone != zone)) continue;
        // Years since the cup was first held: season 2 with start year 2014 and a cup from 2012
        // gives 4. A negative value means it has not begun yet.
        const int years = record->season + record->startYear - cup->startYear;
        if (years >= 0 && K4RUtil::isCupYear(years, cup->intervalYear)) {
            // The first match in configuration order wins, so the order of the cup list matters
            // when two fall in the same year.
            held = cup;
            break;
        }
    }
    if (held && isInNationalTeam()) {
        start(held->cupID, record->myNationalTeam);
    } else {
        // Also reached when a tournament is held but the player is not selected, so no earlier
        // state remains.
        record->nationalCupStatus.reset();
    }
}

std::vector<const K4RTeamVO*> K4RCupSimNational::getCandidateTeams(const K4RCupStatus& cvo) {
    std::vector<const K4RTeamVO*> candidates;
    const K4RCupVO* info = cvo.info();
    if (!info) return candidates;
    for (const K4RTeamVO* team : K4RTeamsConfigProxy::instance().nationalTeamList()) {
        if (team->teamID == cvo.myTeam) continue;
        // A cup of zone 0 admits teams of every zone.
        if (info->zone != 0 && zoneOfNation(team->nationID) != info->zone) continue;
        candidates.push_back(team);
    }
    // Drawn in list order, once per team and run, before the sort compares them.
    for (const K4RTeamVO* team : candidates)
        team->getRandomAbility();
    std::stable_sort(candidates.begin(), candidates.end(), [](const K4RTeamVO* a, const K4RTeamVO* b) {
        return a->getRandomAbility() > b->getRandomAbility();
    });
    return candidates;
}

int K4RCupSimNational::realClubStar() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const K4RTeamVO* club = record ? K4RTeamsConfigProxy::instance().getTeamVOByID(record->myClub) : nullptr;
    if (!club) return 0;
    int star = club->star;
    const int d = difficultyOf(record->leagueIndex) - difficultyOf(club->orgLeagueIndex);
    // Only a rise of one or two counts: star 4 with a difference of 2 gives 6 and passes
    // isInNationalTeam(), while a difference of 3 or a negative one leaves the star as it is.
    if (d == 1 || d == 2) star += d;
    return std::min(star, 10);
}

bool K4RCupSimNational::isInNationalTeam() {
    return realClubStar() > 5;
}
