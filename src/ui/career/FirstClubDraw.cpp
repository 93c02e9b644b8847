/*
 * Draws the clubs offered at the start of a career. The first attempt takes middle-ranked clubs of
 * the nation's bottom league and counts only if it fills the offer. Otherwise the result is
 * emptied and filled from a pool with one club per entry league, led by the nation's own. Both
 * attempts use CareerRandom, so the order of the draws affects what later draws return.
 */
#include "ui/career/FirstClubDraw.h"

#include <algorithm>
#include <cstdlib>

#include "career/CareerRandom.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamVO.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "career/config/LeagueVO.h"

namespace {

constexpr std::size_t kOffered = 3;
constexpr int kRankSpread = 4;

using Teams = std::vector<const K4RTeamVO*>;

Teams teamsOf(const FirstClubTables& t, const LeagueVO& league) {
    Teams out;
    for (const K4RTeamVO* team : t.teams)
        if (team->orgLeagueIndex == league.index) out.push_back(team);
    return out;
}

// Clubs within four ranks of the league's middle rank.
Teams midTable(const Teams& teams, const LeagueVO& league) {
    Teams out;
    // The middle is an integer half: with 20 teams it is 10, so ranks 6 to 14 pass.
    for (const K4RTeamVO* team : teams)
        if (std::abs(team->abilityOrder - league.teamNum / 2) <= kRankSpread) out.push_back(team);
    return out;
}

// Removes the club it returns, which prevents repeats; the list must not be empty.
const K4RTeamVO* takeAny(Teams& from) {
    const std::size_t i = CareerRandom::index(from.size());
    const K4RTeamVO* team = from[i];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    return team;
}

// Draws without repetition until three are taken or none are left.
void drawInto(Teams& res, Teams from) {
    while (res.size() < kOffered && !from.empty())
        res.push_back(takeAny(from));
}

// The bottom league is the first one of the nation in table order that relegates nobody.
const LeagueVO* bottomLeague(const FirstClubTables& t, int nation) {
    for (const LeagueVO* league : t.leagues)
        if (league->nationID == nation && league->downTeamNum == 0) return league;
    return nullptr;
}

bool isEntryLeague(const LeagueVO& league) {
    return league.difficulty == 1 || league.upLeagueIndex == league.downLeagueIndex;
}

// One candidate of every entry league.
Teams entryLeaguePool(const FirstClubTables& t) {
    Teams pool;
    for (const LeagueVO* league : t.leagues) {
        if (!isEntryLeague(*league)) continue;
        const Teams all = teamsOf(t, *league);
        Teams candidates = midTable(all, *league);
        // With no club near the middle, the whole lower half from the middle rank down stands in.
        if (candidates.empty()) {
            for (const K4RTeamVO* team : all)
                if (team->abilityOrder >= league->teamNum / 2) candidates.push_back(team);
        }
        if (!candidates.empty()) pool.push_back(candidates[CareerRandom::index(candidates.size())]);
    }
    return pool;
}

// The given id may be a team's id; that team's nationID is then used, otherwise the id itself.
int nationOfNationalTeam(const FirstClubTables& t, int nation) {
    for (const K4RTeamVO* team : t.teams)
        if (team->teamID == nation) return team->nationID;
    return nation;
}

}  // namespace

FirstClubTables FirstClubTables::fromConfig() {
    return {K4RLeagueConfProxy::instance().getLeagueVOList(), K4RTeamsConfigProxy::instance().getTeamList()};
}

std::vector<const K4RTeamVO*> drawFirstClubs(const FirstClubTables& t, int nation) {
    Teams res;
    if (const LeagueVO* league = bottomLeague(t, nation))
        drawInto(res, midTable(teamsOf(t, *league), *league));
    // A partial draw is dropped, not topped up from the pool.
    if (res.size() == kOffered) return res;
    res.clear();
    Teams pool = entryLeaguePool(t);
    const int own = nationOfNationalTeam(t, nation);
    // Stable, so table order holds within the nation's own clubs and within the rest.
    std::stable_partition(pool.begin(), pool.end(),
                          [own](const K4RTeamVO* team) { return team->nationID == own; });
    if (pool.empty()) return res;
    res.push_back(pool.front());
    // The first club is fixed, not drawn, so it must leave the pool before the random draws.
    pool.erase(pool.begin());
    drawInto(res, std::move(pool));
    return res;
}
