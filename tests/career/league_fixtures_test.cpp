// The league's fixtures from its round-robin pattern, and the random score of the matches nobody plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "SeasonFixture.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RQuickSim.h"

namespace {

// One round robin of n places by the circle method, the pattern's file format ("Rounds>R>t1..").
std::string encounters(int n) {
    // An odd league gets one extra, imaginary place to make the pairing even. Whoever meets it
    // sits the round out, so 15 clubs need 15 rounds, as 16 would.
    const int slots = n % 2 == 0 ? n : n + 1;
    std::vector<int> order(static_cast<std::size_t>(slots));
    for (int i = 0; i < slots; ++i)
        order[static_cast<std::size_t>(i)] = i + 1;
    std::string xml = "<Rounds>";
    for (int r = 0; r < slots - 1; ++r) {
        xml += "<R>";
        int k = 1;
        for (int i = 0; i < slots / 2; ++i) {
            // The line of places is folded: the first meets the last, the second the last but one.
            // With four places round 1 is 1#4 and 2#3.
            const int a = order[static_cast<std::size_t>(i)];
            const int b = order[static_cast<std::size_t>(slots - 1 - i)];
            // A pair with the imaginary place is dropped, and k counts written pairs only, so the
            // tags run t1, t2 and on without a gap.
            if (a > n || b > n) continue;
            xml += "<t" + std::to_string(k) + ">" + std::to_string(a) + "#" + std::to_string(b) + "</t" +
                   std::to_string(k) + ">";
            ++k;
        }
        xml += "</R>";
        // Place 1 stays put and the last one moves in behind it: 1 2 3 4 becomes 1 4 2 3, which
        // pairs 1#3 and 4#2. After slots - 1 rounds each place has met the others once.
        std::rotate(order.begin() + 1, order.end() - 1, order.end());
    }
    return xml + "</Rounds>";
}

class LeagueFixtures : public SmallTables {
protected:
    // A league "1_1" of n clubs (ids 1 to n, strongest first) meeting `meetings` times, as the career's.
    void league(int n, int meetings, bool withPattern = true) {
        std::string teams = "<Teams>";
        for (int id = 1; id <= n; ++id)
            teams += teamRow(id, 90.0f - static_cast<float>(id), "1_1");
        write("conf/league/teams", teams + "</Teams>");
        write("conf/league/leagues",
              "<Leagues>" + leagueRow("1_1", n, 3, "1_1", "1_1", 0, 0, meetings) + "</Leagues>");
        if (withPattern) write("conf/league/encounters_" + std::to_string(n), encounters(n));
        K4RGlobalStatusVO record;
        record.leagueIndex = "1_1";
        // Team ids differ from places on purpose: a fixture that returned the bare place, or the
        // configured club's id, instead of the team standing there would be noticed.
        for (int id = 1; id <= n; ++id)
            record.leagueTeamsStatus.push_back(K4RTeamStatusVO{100 + id});  // place p holds team 100 + p
        K4RGlobalCookie::setCurrentLeagueData(record);
    }
    static const K4RLeagueAgainst::Rounds& rounds() { return K4RLeagueAgainst::rounds("1_1"); }
};

// Works on its own copy, so the round passed in keeps its home and away sides.
std::vector<AgainstConfVO> swapped(std::vector<AgainstConfVO> round) {
    for (AgainstConfVO& pair : round)
        std::swap(pair.team1Index, pair.team2Index);
    return round;
}

TEST_F(LeagueFixtures, EveryMeetingRepeatsTheFirstRoundsHomeAndAwayByTurns) {
    struct Case {
        int n;
        int meetings;
        int rounds;
        int pairs;
    };
    // Rounds are one round robin times the meetings: 19 x 2 is 38 for 20 clubs, 15 x 3 is 45 for
    // 15. Fifteen clubs make 7 pairs, with one left over.
    for (const Case& c : {Case{20, 2, 38, 10}, Case{20, 3, 57, 10}, Case{20, 1, 19, 10}, Case{15, 2, 30, 7},
                          Case{15, 3, 45, 7}}) {
        SCOPED_TRACE(std::to_string(c.n) + " x" + std::to_string(c.meetings));
        // The cases share the league name "1_1", so whatever was loaded for the previous one has
        // to go before new tables are written.
        K4RLeagueAgainst::reset();
        resetConfProxies();
        league(c.n, c.meetings);
        const K4RLeagueAgainst::Rounds& r = rounds();
        // Fatal on a mismatch, because the checks below index rounds by number.
        ASSERT_EQ(static_cast<int>(r.size()), c.rounds);
        for (const auto& round : r)
            EXPECT_EQ(static_cast<int>(round.size()), c.pairs);
        // The copies, after the whole file, replay one round robin: n - 1 rounds, n for an odd n.
        const std::size_t copies = static_cast<std::size_t>(c.n % 2 == 0 ? c.n - 1 : c.n);
        const std::size_t repeated = copies;
        if (c.meetings >= 2) {
            // For 20 clubs, rounds[19] mirrors rounds[0] and rounds[37] mirrors rounds[18]; a
            // third meeting returns to the first one's sides, so rounds[38] equals rounds[0].
            EXPECT_EQ(r[copies], swapped(r[0]));
            EXPECT_EQ(r[copies + repeated - 1], swapped(r[repeated - 1]));
        }
        if (c.meetings >= 3) {
            EXPECT_EQ(r[copies + repeated], r[0]);
        }
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(LeagueFixtures, FixturesNameTheTeamsAtThePatternsPlacesWithByesAndAnEndingPattern) {
    league(15, 2);
    // The pattern is indexed from 0, but getEncounterList() and its neighbours count rounds from
    // 1, so this pair belongs to round 1.
    const AgainstConfVO first = rounds()[0][0];
    const std::vector<K4RAgainstVO> fixtures = K4RLeagueAgainst::getEncounterList(1, "1_1");
    ASSERT_EQ(fixtures.size(), 7u);
    EXPECT_EQ(fixtures[0].team1, 100 + first.team1Index);
    EXPECT_EQ(fixtures[0].team2, 100 + first.team2Index);
    EXPECT_EQ(fixtures[0].leagueIndex, "1_1");
    // In an odd league one team sits out each round.
    int byes = 0;
    for (int place = 1; place <= 15; ++place) {
        const int team = 100 + place;
        const std::optional<K4RAgainstVO> f = K4RLeagueAgainst::getAgainstVO(team, 1, "1_1");
        // A team without a match gives an empty optional here and 0 as its opponent; otherwise the
        // opponent is the other side, whether the team is at home or away.
        if (!f) {
            ++byes;
            EXPECT_EQ(K4RLeagueAgainst::getOpponentTeam(team, 1, "1_1"), 0);
        } else {
            EXPECT_EQ(K4RLeagueAgainst::getOpponentTeam(team, 1, "1_1"),
                      f->team1 == team ? f->team2 : f->team1);
        }
    }
    EXPECT_EQ(byes, 1);
    EXPECT_FALSE(K4RLeagueAgainst::getEncounterList(30, "1_1").empty()) << "the second round robin's last";
    // Past the last round the answer is empty, for the list as for a single team, and does not
    // wrap round to the first.
    EXPECT_TRUE(K4RLeagueAgainst::getEncounterList(31, "1_1").empty());
    EXPECT_FALSE(K4RLeagueAgainst::getAgainstVO(101, 31, "1_1"));
}

TEST_F(LeagueFixtures, ALeagueWithoutItsPatternHasNoFixturesAndSaysWhy) {
    league(12, 2, false);
    EXPECT_TRUE(K4RLeagueAgainst::getEncounterList(1, "1_1").empty());
    EXPECT_TRUE(logged("cant find conf/league/encounters_12"));
}

class QuickSim : public SmallTables {
protected:
    // Clubs 1 and 2 are equals at 70, while 3 and 4 are 20 apart, which gives one even and one
    // lopsided pairing.
    void SetUp() override {
        SmallTables::SetUp();
        write("conf/league/teams", "<Teams>" + teamRow(1, 70, "1_1") + teamRow(2, 70, "1_1") +
                                       teamRow(3, 80, "1_1") + teamRow(4, 60, "1_1") + "</Teams>");
    }
    // Each call starts from the same pool, so two calls see the same attacks.
    std::vector<K4RQuickSimResult> play(int team1, int team2, bool canDraw, bool isCup, int matches = 600) {
        // Seed first, then reset: the pool must be filled from the fresh seed, or two calls could
        // not be compared match by match.
        engine::Random::InitState(5);
        K4RQuickSim::reset();
        std::vector<K4RQuickSimResult> scores;
        scores.reserve(static_cast<std::size_t>(matches));
        for (int i = 0; i < matches; ++i)
            scores.push_back(K4RQuickSim::getResult(team1, team2, canDraw, isCup));
        return scores;
    }
};

TEST_F(QuickSim, ThePoolOfThreeHundredValuesRepeatsItself) {
    std::vector<int> first;
    for (int i = 0; i < K4RQuickSim::ranNum; ++i) {
        first.push_back(K4RQuickSim::getRandomValue(0, 1000));
        EXPECT_GE(first.back(), 0);
        EXPECT_LE(first.back(), 1000);
    }
    // Calls 301 to 305 must return the values of calls 1 to 5.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(K4RQuickSim::getRandomValue(0, 1000), first[static_cast<std::size_t>(i)]);
    // Some of 300 draws from 1001 possible values coincide, so the bound stays below 300 while
    // still ruling out a poor spread.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 250u);
}

TEST_F(QuickSim, ScoresFollowTheStrengthRules) {
    auto draws = [](const std::vector<K4RQuickSimResult>& s) {
        return std::count_if(s.begin(), s.end(),
                             [](const K4RQuickSimResult& r) { return r.isDraw(r.team1); });
    };
    auto maxMargin = [](const std::vector<K4RQuickSimResult>& s) {
        int m = 0;
        for (const K4RQuickSimResult& r : s)
            m = std::max(m, std::abs(r.team1Goals - r.team2Goals));
        return m;
    };
    // Equals: draws happen, a lead never passes two, and without draws the level score goes to team2.
    const auto equal = play(1, 2, true, false);
    // More than one match in ten must end level.
    EXPECT_GT(draws(equal), 60);
    EXPECT_LE(maxMargin(equal), 2);
    const auto decided = play(1, 2, false, false);
    // Matches are compared one to one, which works because both runs use up the pool at the same
    // pace. A 1:1 in the first run has to be a 1:2 in the second.
    for (std::size_t i = 0; i < equal.size(); ++i) {
        const int extra = equal[i].isDraw(1) ? 1 : 0;
        EXPECT_EQ(decided[i].team1Goals, equal[i].team1Goals);
        EXPECT_EQ(decided[i].team2Goals, equal[i].team2Goals + extra);
    }
    // 80 against 60 in a cup: 80 is clearly stronger, so it may run away, and its cup bonus always scores.
    const auto cup = play(3, 4, true, true);
    EXPECT_GT(maxMargin(cup), 2);
    for (const K4RQuickSimResult& r : cup) {
        EXPECT_GE(r.team1Goals, 1);
        EXPECT_GE(r.team2Goals, 0);
    }
    EXPECT_GT(std::count_if(cup.begin(), cup.end(), [](const K4RQuickSimResult& r) { return r.isWin(3); }),
              450);
    // A team the table lacks plays, logged, as a side of no strength.
    const K4RQuickSimResult unknown = K4RQuickSim::getResult(1, 99, true, false);
    // Club 1 must not lose to a side of no strength; how far it wins is left open.
    EXPECT_GE(unknown.team1Goals, unknown.team2Goals);
    EXPECT_TRUE(logged("quick sim: no team 99"));
}

}  // namespace
