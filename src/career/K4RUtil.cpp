/*
 * Ranks the current career's league table, tells who goes up or down, builds next season's table
 * and files the finished season in the history. Standings are sorted copies, so the stored row
 * order holds until a new season replaces it. A new season is built as a plain list of team ids:
 * zones are exchanged or moving teams placed, then completeTable settles size, duplicates and the
 * player's club, and only then are the rows replaced. The helpers read the old rows up to that
 * point, so this order matters.
 */
#include "career/K4RUtil.h"

#include <algorithm>
#include <cmath>

#include "career/CareerRandom.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

const K4RGlobalStatusVO* career() {
    return K4RGlobalCookie::currentLeagueData();
}

const LeagueVO* leagueOf(std::string_view index) {
    return K4RLeagueConfProxy::instance().getLeagueVOByIndex(index);
}

const K4RTeamVO* teamOf(int id) {
    return K4RTeamsConfigProxy::instance().getTeamVOByID(id);
}

// An unknown team counts as ability 0, so it can still be sorted and lands behind teams with a
// positive value.
float abilityOf(int id) {
    const K4RTeamVO* team = teamOf(id);
    return team ? team->ability : 0;
}

// The configured teams of a league, strongest first; none for an index the tables lack.
const K4RTeamsConfigProxy::TeamList& configured(std::string_view index) {
    // Static, so the reference returned for a missing league stays valid after the call.
    static const K4RTeamsConfigProxy::TeamList none;
    const auto* list =
        leagueOf(index) ? K4RTeamsConfigProxy::instance().getInitTeamsInLeague(index) : nullptr;
    return list ? *list : none;
}

bool contains(const K4RUtil::TeamIDs& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Reads the stored rows, so during a season change it still answers for the old table.
bool hasRow(int id) {
    const K4RGlobalStatusVO* record = career();
    return record && std::any_of(record->leagueTeamsStatus.begin(), record->leagueTeamsStatus.end(),
                                 [id](const K4RTeamStatusVO& row) { return row.teamID == id; });
}

K4RUtil::TeamIDs idsOf(const K4RUtil::Table& rows) {
    K4RUtil::TeamIDs ids;
    for (const K4RTeamStatusVO& row : rows)
        ids.push_back(row.teamID);
    return ids;
}

// Gives 0 for a team not in the table. The zone checks take that as no zone, while
// getLeagueTeamOrder turns it into a place behind the last.
int placeOf(int teamID, const K4RUtil::Table& sorted) {
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].teamID == teamID) return static_cast<int>(i) + 1;
    }
    return 0;
}

// A newcomer for a zone: not already in the table nor in next season's list.
bool isFree(int id, const K4RUtil::TeamIDs& list) {
    // Checking the list as well keeps a team just brought in for the first places from being
    // picked again for the last ones.
    return !hasRow(id) && !contains(list, id);
}

// Strongest first; equal abilities keep their order.
void sortByAbility(K4RUtil::TeamIDs& list) {
    std::stable_sort(list.begin(), list.end(), [](int a, int b) { return abilityOf(a) > abilityOf(b); });
}

// Cuts or fills the list to teamNum: a longer list loses entries from position teamNum - 1 on, so the
// weakest keeps the last place; a shorter one takes teams of the old table in the order given.
template <class NextOld>
void sizeTo(K4RUtil::TeamIDs& list, int teamNum, const char* shortWord, NextOld nextOld) {
    const int count = static_cast<int>(list.size());
    // A teamNum below 1 is left alone, since teamNum - 1 would then point before the start of the
    // list.
    if (count > teamNum && teamNum >= 1) {
        engine::Log::warning("too many " + std::to_string(count) + "/" + std::to_string(teamNum));
        // Cutting 22 teams to 20 erases indexes 19 and 20, which keeps 0 to 18 and the old 21.
        list.erase(list.begin() + (teamNum - 1), list.begin() + (count - 1));
    } else if (count < teamNum) {
        engine::Log::warning(std::string(shortWord) + std::to_string(count) + "/" + std::to_string(teamNum));
        while (static_cast<int>(list.size()) < teamNum) {
            const int next = nextOld();
            // 0 means the old table has no more teams to give; completeTable fills what is still
            // short.
            if (next == 0) break;
            list.push_back(next);
        }
    }
}

// Whatever the steps above left: each team once, the player's club in it, and teamNum teams, the
// missing ones taken from the league's configuration.
void completeTable(K4RUtil::TeamIDs& list, std::string_view leagueIndex, int newClub) {
    K4RUtil::TeamIDs unique;
    for (int id : list) {
        // The first mention wins, so a repeated team keeps its earlier place; id 0 is dropped as
        // no team.
        if (id != 0 && !contains(unique, id)) unique.push_back(id);
    }
    if (unique.size() != list.size()) engine::Log::error("next season's table named a team twice");
    list = std::move(unique);
    const LeagueVO* league = leagueOf(leagueIndex);
    const int teamNum = league ? league->teamNum : static_cast<int>(list.size());
    if (newClub != 0 && !contains(list, newClub)) {
        // A full table gives up its middle entry, index 10 of 20, which leaves the teams placed at
        // both ends alone.
        if (static_cast<int>(list.size()) >= teamNum && !list.empty()) {
            list[list.size() / 2] = newClub;
        } else {
            list.push_back(newClub);
        }
    }
    // Teams already listed are skipped, so the fill can end short once the configuration runs out.
    for (const K4RTeamVO* team : configured(leagueIndex)) {
        if (static_cast<int>(list.size()) >= teamNum) break;
        if (!contains(list, team->teamID)) list.push_back(team->teamID);
    }
    while (static_cast<int>(list.size()) > teamNum) {
        // Searching from the back finds the last entry that is not the player's club.
        auto last = std::find_if(list.rbegin(), list.rend(), [newClub](int id) { return id != newClub; });
        // The base of a reverse iterator lies one element further on, so it is advanced once to
        // point at the entry found.
        list.erase(std::next(last).base());
    }
    if (static_cast<int>(list.size()) < teamNum)
        engine::Log::error("league " + std::string(leagueIndex) + " has too few teams for next season");
}

}  // namespace

K4RUtil::Table K4RUtil::getSortedTeams(std::string_view) {
    const K4RGlobalStatusVO* record = career();
    if (!record) return {};
    Table sorted = record->leagueTeamsStatus;
    sortTeamsByPoints(sorted, record->myClub);
    return sorted;
}

void K4RUtil::sortTeamsByPoints(Table& list, int myTeam) {
    auto key = [myTeam](const K4RTeamStatusVO& row) {
        // The tenth puts the player's 30 points ahead of another 30 but still behind 31.
        return static_cast<float>(row.points()) + (row.teamID == myTeam ? 0.1f : 0.0f);
    };
    std::stable_sort(list.begin(), list.end(),
                     [&key](const K4RTeamStatusVO& a, const K4RTeamStatusVO& b) { return key(a) > key(b); });
}

K4RUtil::Table K4RUtil::getSortedTeamsByAbility(std::string_view) {
    const K4RGlobalStatusVO* record = career();
    if (!record) return {};
    Table sorted = record->leagueTeamsStatus;
    std::stable_sort(sorted.begin(), sorted.end(), [](const K4RTeamStatusVO& a, const K4RTeamStatusVO& b) {
        return abilityOf(a.teamID) > abilityOf(b.teamID);
    });
    return sorted;
}

int K4RUtil::getLeagueTeamOrder(int teamID) {
    return getLeagueTeamOrder(teamID, getSortedTeams());
}

int K4RUtil::getLeagueTeamOrder(int teamID, const Table& sortedTeams) {
    const int place = placeOf(teamID, sortedTeams);
    return place == 0 ? static_cast<int>(sortedTeams.size()) + 1 : place;
}

bool K4RUtil::isInUpgrade(int team, std::string_view leagueIndex) {
    return isInUpgrade(team, leagueIndex, getSortedTeams());
}

bool K4RUtil::isInUpgrade(int team, std::string_view leagueIndex, const Table& sortedTeams) {
    const LeagueVO* league = leagueOf(leagueIndex);
    // An empty target, or one equal to the league itself, means there is nowhere to go up to,
    // whatever the place.
    if (!league || league->upLeagueIndex.empty() || league->upLeagueIndex == leagueIndex) return false;
    const int place = placeOf(team, sortedTeams);
    // With three teams going up, place 3 gives 2 < 3 and passes, place 4 gives 3 < 3 and does not.
    return place != 0 && place - 1 < league->upTeamNum;
}

bool K4RUtil::isInDegrade(int team, std::string_view leagueIndex) {
    return isInDegrade(team, leagueIndex, getSortedTeams());
}

bool K4RUtil::isInDegrade(int team, std::string_view leagueIndex, const Table& sortedTeams) {
    const LeagueVO* league = leagueOf(leagueIndex);
    if (!league || league->downLeagueIndex.empty() || league->downLeagueIndex == leagueIndex) return false;
    const int place = placeOf(team, sortedTeams);
    // In a league of 20 with three going down the limit is 17, so places 18 to 20 are in the zone.
    // The limit comes from the configured teamNum, not from the number of rows.
    return place != 0 && place > league->teamNum - league->downTeamNum;
}

// How the two leagues relate picks the way to build: the same league exchanges its zones, the
// league directly below or above takes the moving teams along, and any other starts from its plain
// configuration.
void K4RUtil::setLeagueTeamsForNewSeason(int newClubID, std::string_view nowLeagueIndex,
                                         std::string_view newLeagueIndex) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const LeagueVO* now = leagueOf(nowLeagueIndex);
    const LeagueVO* next = leagueOf(newLeagueIndex);
    // Leaves before anything is changed, so the old table stays in place.
    if (!record || !next) {
        engine::Log::error("no table for league " + std::string(newLeagueIndex));
        return;
    }
    // Teams of the new league that already play in the current table are left out here; the move
    // decides which of the current teams come along.
    auto newcomers = [&]() {
        TeamIDs list;
        for (const K4RTeamVO* team : configured(newLeagueIndex)) {
            if (!hasRow(team->teamID)) list.push_back(team->teamID);
        }
        return list;
    };
    TeamIDs list;
    if (now && nowLeagueIndex == newLeagueIndex) {
        // The switches replace teams by position, so the list must be in the order of the final
        // standing.
        list = idsOf(getSortedTeams());
        switchUpgradeTeams(nowLeagueIndex, now->upLeagueIndex, list);
        switchDowngradeTeams(nowLeagueIndex, now->downLeagueIndex, list);
        // The middle index stays in range for any filled list, as nearbyint rounds halves to even
        // by default: 20 teams give 10, 5 give 2 and 1 gives 0.
        if (!contains(list, newClubID) && !list.empty())
            list[static_cast<std::size_t>(std::nearbyint(static_cast<double>(list.size()) * 0.5))] =
                newClubID;
    } else if (now && next->upLeagueIndex == nowLeagueIndex) {
        list = newcomers();
        moveToDownTeams(list, nowLeagueIndex, newLeagueIndex, newClubID);
    } else if (now && next->downLeagueIndex == nowLeagueIndex) {
        list = newcomers();
        moveToUpTeams(list, nowLeagueIndex, newLeagueIndex, newClubID);
    } else {
        for (const K4RTeamVO* team : configured(newLeagueIndex))
            list.push_back(team->teamID);
    }
    completeTable(list, newLeagueIndex, newClubID);
    // Cleared only now, because hasRow and getSortedTeams read the old rows in the steps above.
    // The new rows start from the id alone, so no points carry over.
    record->leagueTeamsStatus.clear();
    for (int id : list)
        record->leagueTeamsStatus.push_back(K4RTeamStatusVO{id});
}

// Teams going up leave the first places, and newcomers are written over them. They come from the
// lower-ranked part of the league above and from high-ranked teams of this league that are not in
// its table now.
void K4RUtil::switchUpgradeTeams(std::string_view leagueIndex, std::string_view upLeagueIndex,
                                 TeamIDs& list) {
    const LeagueVO* league = leagueOf(leagueIndex);
    const LeagueVO* up = leagueOf(upLeagueIndex);
    if (!league || !up || upLeagueIndex.empty() || upLeagueIndex == leagueIndex) return;
    // Both filters measure against the upper league's size: with 20 teams, ranks above 10 qualify
    // from that league and ranks below 10 from this one.
    const int half = up->teamNum / 2;
    TeamIDs candidates;
    for (const K4RTeamVO* team : configured(upLeagueIndex)) {
        if (team->abilityOrder > half && isFree(team->teamID, list)) candidates.push_back(team->teamID);
    }
    for (const K4RTeamVO* team : configured(leagueIndex)) {
        if (team->abilityOrder < half && isFree(team->teamID, list)) candidates.push_back(team->teamID);
    }
    CareerRandom::shuffle(candidates);
    // With too few candidates the remaining top teams just stay. The max keeps a negative count
    // from turning into a huge unsigned one.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, league->upTeamNum)), candidates.size(), list.size()});
    for (std::size_t i = 0; i < n; ++i)
        list[i] = candidates[i];
}

// Mirrors switchUpgradeTeams for the last places, with high-ranked teams of the league below and
// low-ranked ones of this league that are not playing in it. The season change runs it second, so
// isFree also rules out the teams just brought in at the top.
void K4RUtil::switchDowngradeTeams(std::string_view leagueIndex, std::string_view downLeagueIndex,
                                   TeamIDs& list) {
    const LeagueVO* league = leagueOf(leagueIndex);
    const LeagueVO* down = leagueOf(downLeagueIndex);
    if (!league || !down || downLeagueIndex.empty() || downLeagueIndex == leagueIndex) return;
    const int half = down->teamNum / 2;
    TeamIDs candidates;
    for (const K4RTeamVO* team : configured(downLeagueIndex)) {
        if (team->abilityOrder < half && isFree(team->teamID, list)) candidates.push_back(team->teamID);
    }
    for (const K4RTeamVO* team : configured(leagueIndex)) {
        if (team->abilityOrder > half && isFree(team->teamID, list)) candidates.push_back(team->teamID);
    }
    CareerRandom::shuffle(candidates);
    const std::size_t n = std::min(
        {static_cast<std::size_t>(std::max(0, league->downTeamNum)), candidates.size(), list.size()});
    // Fills upwards from the bottom: with 20 teams and three going down, indexes 19, 18 and 17.
    for (std::size_t i = 0; i < n; ++i)
        list[list.size() - 1 - i] = candidates[i];
}

void K4RUtil::moveToDownTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view downLeagueIndex,
                              int newClub) {
    moveWithTeams(list, leagueIndex, downLeagueIndex, newClub, true);
}

void K4RUtil::moveToUpTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view upLeagueIndex,
                            int newClub) {
    moveWithTeams(list, leagueIndex, upLeagueIndex, newClub, false);
}

// The teams that move with the player's club: going down, the old table's last ones take the first
// places; going up, its first ones take the last places.
void K4RUtil::moveWithTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view nextLeagueIndex,
                            int newClub, bool down) {
    const LeagueVO* old = leagueOf(leagueIndex);
    const LeagueVO* next = leagueOf(nextLeagueIndex);
    if (!old || !next) return;
    const TeamIDs playing = idsOf(getSortedTeams());
    // Teams configured for the old league but absent from its table join the pool as well.
    for (const K4RTeamVO* team : configured(leagueIndex)) {
        if (!hasRow(team->teamID)) list.push_back(team->teamID);
    }
    // Sorted before sizing, because sizeTo cuts by position and counts on the weakest being last.
    sortByAbility(list);
    // An empty table makes this wrap around, but it is then not read: the filler returns 0 first
    // and n is 0.
    const std::size_t last = playing.size() - 1;
    std::size_t taken = 0;
    sizeTo(list, next->teamNum, down ? "too less " : "too Less ", [&]() {
        if (taken >= playing.size()) return 0;
        // The filler starts at the end of the old table opposite to the moving teams, so it
        // reaches those last, if at all.
        return playing[down ? taken++ : last - taken++];
    });
    const int moving = down ? old->downTeamNum : old->upTeamNum;
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, moving)), playing.size(), list.size()});
    // With three teams moving down from a table of 20, places 20, 19 and 18 take indexes 0, 1 and
    // 2. Moving up, places 1, 2 and 3 take indexes 19, 18 and 17 of a new table of 20.
    for (std::size_t i = 0; i < n; ++i) {
        if (down)
            list[i] = playing[last - i];
        else
            list[list.size() - 1 - i] = playing[i];
    }
    // The entry just before the last moving ones: 20 teams with three moving give index 16. A club
    // already listed keeps its place.
    const int at = static_cast<int>(list.size()) - moving - 1;
    if (!contains(list, newClub) && at >= 0) list[static_cast<std::size_t>(at)] = newClub;
}

// A club in the table is judged by its place there; one from outside by its configured league,
// with its ability rank standing in for the place.
int K4RUtil::nextSeasonLeagueCup(int clubID) {
    const K4RGlobalStatusVO* record = career();
    if (!record) return 0;
    std::string leagueIndex;
    int place = 0;
    if (hasRow(clubID)) {
        const Table sorted = getSortedTeams();
        // A club in either zone changes league, so its place in this one earns no cup.
        if (isInDegrade(clubID, record->leagueIndex, sorted) ||
            isInUpgrade(clubID, record->leagueIndex, sorted))
            return 0;
        leagueIndex = record->leagueIndex;
        place = getLeagueTeamOrder(clubID, sorted);
    } else {
        const K4RTeamVO* club = teamOf(clubID);
        if (!club) return 0;
        leagueIndex = club->orgLeagueIndex;
        place = club->abilityOrder;
    }
    for (const K4RCupVO* cup : K4RCupConfProxy::instance().getCupsByLeague(leagueIndex)) {
        // The first cup that accepts the place wins, in the order the configuration lists them.
        if (cup->canJoin(leagueIndex, place)) return cup->cupID;
    }
    return 0;
}

// Reads the slot's whole history, changes one entry and writes it all back, so filing a season
// twice leaves one entry with the later values.
void K4RUtil::recordSeasonHistory() {
    const K4RGlobalStatusVO* record = career();
    if (!record) return;
    const K4RHistroyVO season = makeHistory(*record);
    std::vector<K4RHistroyVO> history = K4RHistoryCookie::getHistory(record->saveSlotID);
    auto same = std::find_if(history.begin(), history.end(),
                             [&season](const K4RHistroyVO& h) { return h.season == season.season; });
    if (same != history.end()) {
        *same = season;
        engine::Log::warning("histroy repeat " + std::to_string(season.season));
    } else {
        history.push_back(season);
    }
    K4RHistoryCookie::setHistory(record->saveSlotID, history);
}

// The table comes from the record passed in, not from the current career, and is sorted as a copy
// so the record stays unchanged.
K4RHistroyVO K4RUtil::makeHistory(const K4RGlobalStatusVO& record) {
    K4RHistroyVO h;
    h.team = record.myClub;
    h.leagueIndex = record.leagueIndex;
    h.season = record.season;
    h.playerName = record.playerName;
    Table sorted = record.leagueTeamsStatus;
    sortTeamsByPoints(sorted, record.myClub);
    h.teamOrder = getLeagueTeamOrder(record.myClub, sorted);
    for (const K4RTeamStatusVO& row : record.leagueTeamsStatus) {
        if (row.teamID == record.myClub) h.points = row.points();
    }
    h.goals = record.goals;
    h.assists = record.assists;
    h.chances = record.chances;
    const LeagueVO* league = leagueOf(record.leagueIndex);
    // The league's configured number of rounds, not a count of recorded matches; 0 for an unknown
    // league.
    h.matches = league ? league->totalRounds : 0;
    h.isFinishContract = record.isContractDone;
    // The club cup's entry goes before the national one; a cup the player is not in adds none.
    for (const std::optional<K4RCupStatus>* cup : {&record.leagueCupStatus, &record.nationalCupStatus}) {
        if (!*cup) continue;
        const K4RCupStatus& c = **cup;
        h.cupRecords.push_back(K4RCupHistoryVO{c.cupID, getCupOrder(&c), c.goals, c.assists, c.myTeam, 0});
    }
    return h;
}
