// The first clubs a new career is offered: three of the nation's bottom league when it has them, else one
// of every entry league with the nation's first; never a loop or a read past what the tables hold.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamVO.h"
#include "career/config/LeagueVO.h"
#include "engine/math/Random.h"
#include "ui/career/FirstClubDraw.h"

namespace {

// Nation 10001 with a top and a bottom league of 12; the bottom league's middle rank is 6.
class Tables {
public:
    Tables() {
        league("10001_1", 10001, 3, 3);
        league("10001_2", 10001, 0, 1);
        league("10002_1", 10002, 0, 3);  // a one-league nation: an entry league
        team(10001, 10001, 0, "");       // national teams
        team(10002, 10002, 0, "");
    }
    LeagueVO& league(const std::string& index, int nation, int down, int difficulty) {
        LeagueVO& l = leagues_.emplace_back();
        l.index = index;
        l.nationID = nation;
        l.teamNum = 12;
        l.downTeamNum = down;
        l.difficulty = difficulty;
        l.upLeagueIndex = difficulty == 3 ? index : "";
        l.downLeagueIndex = down == 0 ? index : "";
        return l;
    }
    const K4RTeamVO& team(int id, int nation, int rank, const std::string& league) {
        K4RTeamVO& t = teams_.emplace_back();
        t.teamID = id;
        t.nationID = nation;
        t.abilityOrder = rank;
        t.orgLeagueIndex = league;
        return t;
    }
    FirstClubTables view() const {
        FirstClubTables t;
        for (const LeagueVO& l : leagues_)
            t.leagues.push_back(&l);
        for (const K4RTeamVO& x : teams_)
            t.teams.push_back(&x);
        return t;
    }

private:
    std::deque<LeagueVO> leagues_;
    std::deque<K4RTeamVO> teams_;
};

std::set<int> ids(const std::vector<const K4RTeamVO*>& clubs) {
    std::set<int> out;
    for (const K4RTeamVO* c : clubs)
        out.insert(c->teamID);
    return out;
}

}  // namespace

// Pools of 0 to 5 mid-table clubs in the bottom league, and 0 or 1 in the other nation's entry league.
TEST(FirstClubDraw, OffersWhatThePoolsHoldAndNoMore) {
    struct Case {
        int bottomMidTable;
        bool otherEntryClub;
        std::size_t offered;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 1}, {3, false, 3}, {4, false, 3},
                          {5, false, 3}, {0, true, 1},  {1, true, 2},  {2, true, 2}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Tables t;
            for (int i = 0; i < c.bottomMidTable; ++i)
                t.team(100 + i, 10001, 6 + (i % 2 ? -i : i), "10001_2");
            t.team(199, 10001, 1, "10001_2");  // far from the middle: never offered from the league
            if (c.otherEntryClub) t.team(200, 10002, 6, "10002_1");
            engine::Random::InitState(seed);
            const auto clubs = drawFirstClubs(t.view(), 10001);
            ASSERT_EQ(clubs.size(), c.offered) << c.bottomMidTable << " " << c.otherEntryClub;
            EXPECT_EQ(ids(clubs).size(), clubs.size()) << "a club offered twice";
            EXPECT_FALSE(ids(clubs).count(199) && c.bottomMidTable >= 3);
        }
    }
}

TEST(FirstClubDraw, FallbackPoolPutsTheNationsClubFirst) {
    Tables t;
    t.league("10003_1", 10003, 0, 3);
    t.team(101, 10001, 6, "10001_2");  // only one mid-table club at home: the fallback runs
    t.team(200, 10002, 6, "10002_1");
    t.team(300, 10003, 6, "10003_1");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto clubs = drawFirstClubs(t.view(), 10001);
        ASSERT_EQ(clubs.size(), 3u);
        EXPECT_EQ(clubs.front()->teamID, 101);
        EXPECT_EQ(ids(clubs), (std::set<int>{101, 200, 300}));
    }
}

TEST(FirstClubDraw, SameSeedSameOffer) {
    Tables t;
    for (int i = 0; i < 5; ++i)
        t.team(100 + i, 10001, 4 + i, "10001_2");
    engine::Random::InitState(7);
    const auto first = drawFirstClubs(t.view(), 10001);
    engine::Random::InitState(7);
    EXPECT_EQ(drawFirstClubs(t.view(), 10001), first);
}

// The game's own tables: every nation's road to a first club offers three.
TEST(FirstClubDraw, EveryConfiguredNationOffersThreeClubs) {
    const FirstClubTables tables = FirstClubTables::fromConfig();
    for (const K4RNationVO* nation : K4RNationConfProxy::instance().getNationList()) {
        engine::Random::InitState(static_cast<std::uint64_t>(nation->id));
        const auto clubs = drawFirstClubs(tables, nation->id);
        EXPECT_EQ(clubs.size(), 3u) << nation->name;
        EXPECT_EQ(ids(clubs).size(), clubs.size()) << nation->name;
    }
}
