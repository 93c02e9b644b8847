// The league table's standing and zones, next season's table, the next club cup and the season's
// history record, over the real tables: the career plays in "10000_2" (18 clubs, three up to "10000_1"
// of 20, three down to "10000_3" of 16).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SeasonFixture.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RHistoryUtil.h"
#include "career/K4RUtil.h"

namespace {

constexpr const char* kLeague = "10000_2";

class LeagueTable : public SeasonFixture {
protected:
    // A career in kLeague whose standing is the stored order: place p has 18 - p wins.
    K4RGlobalStatusVO& finalTable(int club = 28) {
        K4RGlobalStatusVO& record = startCareer(club);
        // Wins fall by one per row, from 18 in the first to 1 in the last. No two rows are level,
        // so the standing equals the stored order until a test changes a row.
        for (std::size_t i = 0; i < record.leagueTeamsStatus.size(); ++i)
            record.leagueTeamsStatus[i].win = static_cast<int>(record.leagueTeamsStatus.size() - i);
        return record;
    }
    // Places count from 1, rows from 0. This reads the stored order, which is the standing only
    // while the wins still descend.
    int teamAt(int place) { return career().leagueTeamsStatus[static_cast<std::size_t>(place - 1)].teamID; }
    // A copy of the ids, so a test can compare it with the table after
    // setLeagueTeamsForNewSeason() has rewritten that.
    std::vector<int> tableIDs() {
        std::vector<int> ids;
        for (const K4RTeamStatusVO& row : career().leagueTeamsStatus)
            ids.push_back(row.teamID);
        return ids;
    }
    // Finds a club by its strength rank within its configured league, or returns null when no club
    // has that rank. It reads the configuration, so changes to the career's table do not affect
    // it.
    static const K4RTeamVO* configuredAt(const char* league, int order) {
        for (const K4RTeamVO* t : *K4RTeamsConfigProxy::instance().getInitTeamsInLeague(league))
            if (t->abilityOrder == order) return t;
        return nullptr;
    }
    static int abilityOrderOf(int id) {
        return K4RTeamsConfigProxy::instance().getTeamVOByID(id)->abilityOrder;
    }
    static std::string leagueOfTeam(int id) {
        return K4RTeamsConfigProxy::instance().getTeamVOByID(id)->orgLeagueIndex;
    }
};

TEST_F(LeagueTable, TheClubRanksAheadOnEqualPointsAndAMissingTeamIsNeverChampion) {
    K4RGlobalStatusVO& record = finalTable();
    const int club = record.myClub;
    const std::vector<int> ids = tableIDs();
    // The club's row is searched for, because its place in the stored order is not fixed here.
    const auto at = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), club) - ids.begin());
    record.leagueTeamsStatus[at].win = 20;  // level with a rival on 60 points
    record.leagueTeamsStatus[0].win = 20;
    // Both rows now have 60 points, and the club must come first although it is stored further
    // down.
    const K4RUtil::Table standing = K4RUtil::getSortedTeams();
    EXPECT_EQ(standing[0].teamID, club);
    EXPECT_EQ(standing[1].teamID, teamAt(1));
    EXPECT_EQ(K4RUtil::getLeagueTeamOrder(club), 1);
    EXPECT_EQ(K4RUtil::getLeagueTeamOrder(teamAt(1)), 2);
    // The stored order, which fixes the fixtures, is left as it was.
    EXPECT_EQ(record.leagueTeamsStatus[0].teamID, teamAt(1));
    // A team that is not in the table ranks one past the end, 18 + 1. That number lies beyond
    // place 16, so the relegation check has to exclude such a team explicitly.
    EXPECT_EQ(K4RUtil::getLeagueTeamOrder(1), 19);
    EXPECT_FALSE(K4RUtil::isInUpgrade(1, kLeague));
    EXPECT_FALSE(K4RUtil::isInDegrade(1, kLeague));
}

TEST_F(LeagueTable, ZonesAreTheFirstAndLastPlacesOfALeagueWithNeighbours) {
    finalTable();
    for (int place = 1; place <= 18; ++place) {
        // Three places move each way, so the edges are 3 and 4 at the top, 15 and 16 at the
        // bottom.
        EXPECT_EQ(K4RUtil::isInUpgrade(teamAt(place), kLeague), place <= 3) << place;
        EXPECT_EQ(K4RUtil::isInDegrade(teamAt(place), kLeague), place >= 16) << place;
    }
    // The top league promotes nobody.
    K4RGlobalStatusVO& top = startCareer(5);
    // With no league above, even the leading rows must not count as promoted.
    for (const K4RTeamStatusVO& row : top.leagueTeamsStatus)
        EXPECT_FALSE(K4RUtil::isInUpgrade(row.teamID, top.leagueIndex));
}

TEST_F(LeagueTable, StayingSwapsTheZonesForNewcomersOnceEachAndKeepsTheRest) {
    // Newcomers are drawn at random, so the rules are checked over 40 seeds; each pass starts a
    // new career and seeds the generator before anything is drawn.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        K4RGlobalStatusVO& record = finalTable();
        // A club of this league's middle now plays above: it could come back from either side.
        const K4RTeamVO* both = configuredAt(kLeague, 9);
        ASSERT_TRUE(both);
        // The rank 9 club leaves the table and the top league's last takes its row. Rank 9 passes
        // both tests for a returning club below, under 10 for the top places and over 8 for the
        // bottom ones, so it could be drawn twice.
        for (K4RTeamStatusVO& row : record.leagueTeamsStatus)
            if (row.teamID == both->teamID) row.teamID = configuredAt("10000_1", 20)->teamID;
        const std::vector<int> before = tableIDs();

        K4RUtil::setLeagueTeamsForNewSeason(record.myClub, kLeague, kLeague);
        const std::vector<int> after = tableIDs();
        // The size is checked first, since the loop indexes from both ends.
        ASSERT_EQ(after.size(), 18u);
        EXPECT_EQ(std::set<int>(after.begin(), after.end()).size(), 18u);
        for (int i = 0; i < 3; ++i) {
            const int id = after[static_cast<std::size_t>(i)];
            // The first three places go to clubs from the weaker half of the league above, ranks
            // 11 to 20, or to strong clubs of this league that were out of the table.
            const bool fromAbove = leagueOfTeam(id) == "10000_1" && abilityOrderOf(id) > 10;
            const bool oursBack = leagueOfTeam(id) == kLeague && abilityOrderOf(id) < 10;
            EXPECT_TRUE(fromAbove || oursBack) << id;
            const int low = after[after.size() - 1 - static_cast<std::size_t>(i)];
            // The last three mirror this: the better ranks of the league below, or weaker clubs of
            // this league coming back.
            const bool fromBelow = leagueOfTeam(low) == "10000_3" && abilityOrderOf(low) < 8;
            const bool oursDown = leagueOfTeam(low) == kLeague && abilityOrderOf(low) > 8;
            EXPECT_TRUE(fromBelow || oursDown) << low;
        }
        // The middle keeps its final order.
        EXPECT_TRUE(std::equal(after.begin() + 3, after.end() - 3, before.begin() + 3));
        // A "twice" message is accepted, as the set above has already shown that no club stands in
        // the table twice.
        EXPECT_TRUE(errors_.empty() || logged(errors_, "twice"));
    }
}

TEST_F(LeagueTable, AClubSignedFromOutsideTheTableTakesTheMiddlePlace) {
    K4RGlobalStatusVO& record = finalTable();
    const K4RTeamVO* outside = configuredAt(kLeague, 9);
    for (K4RTeamStatusVO& row : record.leagueTeamsStatus)
        if (row.teamID == outside->teamID) row.teamID = configuredAt("10000_1", 20)->teamID;
    // The club signed for is not in the table, so a row has to be found for it.
    K4RUtil::setLeagueTeamsForNewSeason(outside->teamID, kLeague, kLeague);
    const std::vector<int> after = tableIDs();
    EXPECT_EQ(std::count(after.begin(), after.end(), outside->teamID), 1);
    // Row 9 is the middle of 18. The club may stand elsewhere only if the draw had already brought
    // it back, which puts it in rows 0 to 2 or 15 to 17.
    if (after[9] != outside->teamID) {
        // Only when it came back as a newcomer for a zone.
        const auto at = std::find(after.begin(), after.end(), outside->teamID) - after.begin();
        EXPECT_TRUE(at < 3 || at >= 15) << at;
    }
}

TEST_F(LeagueTable, MovingDownOrUpTakesTheZoneAlongAtItsPlaces) {
    finalTable(28);
    const std::vector<int> standing = tableIDs();
    // The relegated three fill the first places of the lower league in reverse: 18th, 17th, 16th.
    K4RUtil::setLeagueTeamsForNewSeason(standing[17], kLeague, "10000_3");
    std::vector<int> down = tableIDs();
    ASSERT_EQ(down.size(), 16u);
    EXPECT_EQ(std::set<int>(down.begin(), down.end()).size(), 16u);
    EXPECT_EQ((std::vector<int>(down.begin(), down.begin() + 3)),
              (std::vector<int>{standing[17], standing[16], standing[15]}));
    // The other 13 must be clubs of the lower league, with nobody else taken along from the old
    // table.
    for (std::size_t i = 3; i < down.size(); ++i)
        EXPECT_EQ(std::count(standing.begin(), standing.end(), down[i]), 0) << down[i];

    // The table now holds the lower league, so the career is started again before the upward move.
    finalTable(28);
    K4RUtil::setLeagueTeamsForNewSeason(standing[0], kLeague, "10000_1");
    std::vector<int> up = tableIDs();
    ASSERT_EQ(up.size(), 20u);
    EXPECT_EQ(std::set<int>(up.begin(), up.end()).size(), 20u);
    // Positions decide fixtures, not the standing: the champion comes last.
    EXPECT_EQ((std::vector<int>(up.end() - 3, up.end())),
              (std::vector<int>{standing[2], standing[1], standing[0]}));
}

TEST_F(LeagueTable, TheNextClubCupComesFromTheFinalPlaceOrTheClubsOwnRank) {
    finalTable();
    // "10000_2" places 4 to 7 enter cup 7; a club in a zone enters none.
    struct Case {
        int place;
        int cup;
    };
    // Places 4 and 7 are the two edges of the cup range and 8 is just outside it. Places 2 and 17
    // lie in the zones and give 0.
    for (const Case& c : {Case{2, 0}, Case{4, 7}, Case{7, 7}, Case{8, 0}, Case{17, 0}})
        EXPECT_EQ(K4RUtil::nextSeasonLeagueCup(teamAt(c.place)), c.cup) << c.place;
    // A club from outside the table: places 1 to 7 of the top league enter cup 5, 8 to 14 cup 6.
    EXPECT_EQ(K4RUtil::nextSeasonLeagueCup(configuredAt("10000_1", 3)->teamID), 5);
    // This club has no row in the career's table, so its configured rank decides: 10 falls in 8 to
    // 14, while 18 is past both ranges.
    EXPECT_EQ(K4RUtil::nextSeasonLeagueCup(configuredAt("10000_1", 10)->teamID), 6);
    EXPECT_EQ(K4RUtil::nextSeasonLeagueCup(configuredAt("10000_1", 18)->teamID), 0);
}

TEST_F(LeagueTable, TheSeasonGoesIntoTheHistoryOnceEvenWhenClosedTwice) {
    K4RGlobalStatusVO& record = finalTable();
    record.goals = 21;
    record.assists = 4;
    record.chances = 90;
    record.isContractDone = true;
    K4RCupStatus cup;
    cup.cupID = 7;
    cup.myTeam = record.myClub;
    cup.goals = 3;
    record.leagueCupStatus = cup;
    // Building the record stores nothing; recordSeasonHistory() below does that.
    const K4RHistroyVO h = K4RUtil::makeHistory(record);
    EXPECT_EQ(h.team, record.myClub);
    EXPECT_EQ(h.playerName, "Tester");
    EXPECT_EQ(h.teamOrder, K4RUtil::getLeagueTeamOrder(record.myClub));
    // The table has wins but no draws, so points are three per win.
    EXPECT_EQ(h.points, 3 * K4RGlobalSim::instance().myLeagueTeamStatusVO()->win);
    // Two meetings with each of 17 opponents.
    EXPECT_EQ(h.matches, 34);
    EXPECT_EQ(h.goals, 21);
    EXPECT_TRUE(h.isFinishContract);
    ASSERT_EQ(h.cupRecords.size(), 1u);
    EXPECT_EQ(h.cupRecords[0].cupID, 7);
    EXPECT_EQ(h.cupRecords[0].playerGoals, 3);

    K4RUtil::recordSeasonHistory();
    // Closing again with a changed figure shows which record stays: the list keeps one entry, and
    // it holds the later 25 goals. The repeat leaves a warning.
    record.goals = 25;
    K4RUtil::recordSeasonHistory();
    const std::vector<K4RHistroyVO> history = K4RHistoryCookie::getHistory(0);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].goals, 25);
    EXPECT_TRUE(logged(warnings_, "histroy repeat 0"));
}

TEST_F(LeagueTable, TheRunningSeasonShowsAsAHistoryRecordSoFar) {
    K4RGlobalStatusVO& record = finalTable();
    // Seven round records are the only trace of matches played, and the result has to count 7; the
    // three cup rounds below are not added.
    record.roundRecords.resize(7);
    record.goals = 5;
    record.season = 3;
    K4RCupStatus cup;
    cup.cupID = 6;
    cup.assists = 2;
    cup.roundRecords.resize(3, K4RRoundsVO{0, 0, K4RMatchResult::LOSE});
    cup.round = 4;
    record.leagueCupStatus = cup;
    const K4RHistroyVO h = K4RHistoryUtil::makeFakeHistroyVO(record);
    // The place is taken from the current standing, even though the season is still running.
    EXPECT_EQ(std::make_tuple(h.season, h.goals, h.matches, h.teamOrder),
              std::make_tuple(3, 5, 7, K4RUtil::getLeagueTeamOrder(28)));
    // Club, points and player name are not carried into this provisional record, although the
    // career has them.
    EXPECT_EQ(std::make_tuple(h.team, h.points, h.diffculty), std::make_tuple(0, 0, 1));
    EXPECT_TRUE(h.playerName.empty());
    ASSERT_EQ(h.cupRecords.size(), 1u);
    EXPECT_EQ(std::make_tuple(h.cupRecords[0].cupID, h.cupRecords[0].order, h.cupRecords[0].playerAssists),
              std::make_tuple(6, 32, 2));
}

}  // namespace
