// Twenty seasons of a career over the real tables, booked by the developer panel without a kick: after
// every season the tables, fixtures, cups, zones and history must hold, and the career must load back
// as it is in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "SeasonFixture.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RUtil.h"
#include "career/TestNewLeague.h"
#include "engine/core/World.h"

namespace {

using Ids = std::set<int>;

Ids idsOf(const std::vector<K4RTeamStatusVO>& rows) {
    Ids ids;
    for (const K4RTeamStatusVO& row : rows)
        ids.insert(row.teamID);
    return ids;
}

Ids intersection(const Ids& a, const Ids& b) {
    Ids both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(both, both.begin()));
    return both;
}

const LeagueVO& leagueOf(const K4RGlobalStatusVO& record) {
    return *K4RLeagueConfProxy::instance().getLeagueVOByIndex(record.leagueIndex);
}

// Fixtures of each table place over the season's rounds of the league's pattern.
std::map<int, int> fixturesPerPlace(const K4RGlobalStatusVO& record) {
    std::map<int, int> count;
    const auto& rounds = K4RLeagueAgainst::rounds(record.leagueIndex);
    const int total = std::min(leagueOf(record).totalRounds, static_cast<int>(rounds.size()));
    for (int r = 0; r < total; ++r) {
        for (const AgainstConfVO& pair : rounds[static_cast<std::size_t>(r)]) {
            ++count[pair.team1Index];
            ++count[pair.team2Index];
        }
    }
    return count;
}

// What a season's start must hold: a full table of distinct clubs with the player's among them, and
// cups drawn from distinct teams with the player's side in its group.
void expectSeasonStart(const K4RGlobalStatusVO& record) {
    const LeagueVO& league = leagueOf(record);
    EXPECT_EQ(static_cast<int>(record.leagueTeamsStatus.size()), league.teamNum) << record.leagueIndex;
    const Ids table = idsOf(record.leagueTeamsStatus);
    EXPECT_EQ(table.size(), record.leagueTeamsStatus.size()) << "a team twice in " << record.leagueIndex;
    EXPECT_TRUE(table.count(record.myClub));
    for (int id : table) {
        const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
        ASSERT_TRUE(team && !team->isNationalTeam()) << id;
    }
    EXPECT_EQ(record.round, 1);
    for (const std::optional<K4RCupStatus>* cup : {&record.leagueCupStatus, &record.nationalCupStatus}) {
        if (!*cup) continue;
        const K4RCupStatus& c = **cup;
        Ids drawn = idsOf(c.groundTeams);
        EXPECT_EQ(drawn.size(), 4u) << c.cupID;
        EXPECT_TRUE(drawn.count(c.myTeam)) << c.cupID;
        for (const auto* ko : {&c.knokoutTeam16, &c.knokoutTeam8, &c.knokoutTeam4, &c.knokoutTeam2}) {
            ASSERT_TRUE(ko->has_value()) << c.cupID;
            EXPECT_TRUE(drawn.insert((*ko)->teamID).second) << "cup " << c.cupID << " draws a team twice";
        }
    }
}

// What a finished season must hold: every club played each of its fixtures, the player every one of
// his, and both cups are over.
void expectSeasonEnd(const K4RGlobalStatusVO& record) {
    const std::map<int, int> fixtures = fixturesPerPlace(record);
    for (std::size_t i = 0; i < record.leagueTeamsStatus.size(); ++i) {
        const K4RTeamStatusVO& row = record.leagueTeamsStatus[i];
        const auto it = fixtures.find(static_cast<int>(i) + 1);
        EXPECT_EQ(row.win + row.draw + row.lose, it == fixtures.end() ? 0 : it->second)
            << "team " << row.teamID << " in " << record.leagueIndex;
        if (row.teamID == record.myClub) {
            EXPECT_EQ(static_cast<int>(record.roundRecords.size()), it == fixtures.end() ? 0 : it->second);
        }
    }
    EXPECT_TRUE(K4RUtil::isCupFinished(record.leagueCupStatus ? &*record.leagueCupStatus : nullptr));
    EXPECT_TRUE(K4RUtil::isCupFinished(record.nationalCupStatus ? &*record.nationalCupStatus : nullptr));
    EXPECT_GE(record.round, leagueOf(record).totalRounds + 1);
}

struct Zones {
    std::string league;
    Ids table;
    Ids promoted;
    Ids relegated;
};

Zones zonesOf(const K4RGlobalStatusVO& record) {
    Zones z{record.leagueIndex, idsOf(record.leagueTeamsStatus), {}, {}};
    const K4RUtil::Table standing = K4RUtil::getSortedTeams();
    for (const K4RTeamStatusVO& row : standing) {
        if (K4RUtil::isInUpgrade(row.teamID, record.leagueIndex, standing)) z.promoted.insert(row.teamID);
        if (K4RUtil::isInDegrade(row.teamID, record.leagueIndex, standing)) z.relegated.insert(row.teamID);
    }
    return z;
}

// The teams that left or came along are exactly the zones.
void expectZonesMoved(const Zones& before, const K4RGlobalStatusVO& after) {
    const LeagueVO& old = *K4RLeagueConfProxy::instance().getLeagueVOByIndex(before.league);
    const Ids now = idsOf(after.leagueTeamsStatus);
    const Ids stayed = intersection(now, before.table);
    if (after.leagueIndex == before.league) {
        EXPECT_TRUE(intersection(now, before.promoted).empty()) << before.league;
        EXPECT_TRUE(intersection(now, before.relegated).empty()) << before.league;
        // Everyone else stays, but for one place given to a club signed from outside the table.
        EXPECT_GE(stayed.size() + 1, before.table.size() - before.promoted.size() - before.relegated.size());
    } else if (after.leagueIndex == old.downLeagueIndex) {
        EXPECT_EQ(stayed, before.relegated) << before.league << " -> " << after.leagueIndex;
    } else if (after.leagueIndex == old.upLeagueIndex) {
        EXPECT_EQ(stayed, before.promoted) << before.league << " -> " << after.leagueIndex;
    } else {
        Ids configured;
        for (const K4RTeamVO* team : *K4RTeamsConfigProxy::instance().getInitTeamsInLeague(after.leagueIndex))
            configured.insert(team->teamID);
        EXPECT_EQ(now, configured) << after.leagueIndex;
    }
}

class MultiSeason : public SeasonFixture {};

TEST_F(MultiSeason, TwentySeasonsBookedByThePanelKeepEverySeasonRuleAndLoadBackEqual) {
    engine::World world;
    TestNewLeague* panel = world.createObject("TestNewLeague")->addComponent<TestNewLeague>();
    world.step();  // the panel starts the career
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    const std::string slot = K4RGlobalCookie::getNameBySlotIndex(0);
    std::set<std::string> leagues;
    int cups = 0;

    for (int season = 0; season < 20; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        const K4RGlobalStatusVO& record = career();
        ASSERT_EQ(record.season, season);
        expectSeasonStart(record);
        leagues.insert(record.leagueIndex);
        cups += record.leagueCupStatus.has_value() + record.nationalCupStatus.has_value();

        panel->simAllLeftMatchs();
        ASSERT_TRUE(sim().isLeagueAndCupEnd());
        expectSeasonEnd(career());
        const Zones before = zonesOf(career());
        const std::size_t seasons = K4RHistoryCookie::getHistory(0).size();

        panel->nextSeason();
        ASSERT_EQ(career().season, season + 1);
        const std::vector<K4RHistroyVO> history = K4RHistoryCookie::getHistory(0);
        ASSERT_EQ(history.size(), seasons + 1);
        EXPECT_EQ(history.back().season, season);
        expectZonesMoved(before, career());
    }
    for (const std::string& line : errors_)
        ADD_FAILURE() << line;
    // The run went through several leagues and cups, so the checks above saw them.
    EXPECT_GE(leagues.size(), 3u);
    EXPECT_GE(cups, 5);

    const std::optional<K4RGlobalStatusVO> onDisk = K4RGlobalCookie::getData(slot);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_TRUE(*onDisk == career());
    EXPECT_EQ(onDisk->season, 20);
}

}  // namespace
