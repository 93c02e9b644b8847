/*
 * Drives DifficultyUtil through the global state it reads and compares the results with tables of
 * expected numbers. A test sets KickSession::mode, then a career, a match or both, and calls
 * static getters that look this state up for themselves. The state outlives a single case, so the
 * loops set it up again before they read. Values that vary between calls are sampled repeatedly
 * and held to a range, while fixed ones are compared directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LevelGenTest.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/math/Mathf.h"
#include "levelgen/DifficultyUtil.h"

namespace {

class DifficultyTest : public LevelGenTest {
protected:
    // Any difficulty, the way a configuration table gives it: a free-kick challenge of that difficulty.
    static void setDifficulty(int difficulty) {
        // The mode stays at FREE_KICK after the call. A test that goes on with league rules has to
        // set LEAGUE again, as KeeperDivePreparation does.
        KickSession::mode = KickGameMode::FREE_KICK;
        K4RFreeKickMatchVO challenge;
        // The number is not limited to 1, 2 and 3: tests pass 0, 4, 5, 7 or 9 to reach the values
        // used for other difficulties.
        challenge.difficulty = difficulty;
        K4RLeagueMatch::create(K4RAgainstVO(challenge), {}, 0);
    }
    // Needs a started career, because the pointer is used without a null check. The last field of
    // a record is the list size before the push plus one, so three results on an empty list are
    // numbered 1, 2 and 3.
    static void recordRounds(std::initializer_list<int> results) {
        K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        for (int r : results)
            career->roundRecords.push_back(
                {0, 0, r, 40, 41, static_cast<int>(career->roundRecords.size()) + 1});
    }
};

constexpr int W = K4RMatchResult::WIN;
constexpr int D = K4RMatchResult::DRAW;
constexpr int L = K4RMatchResult::LOSE;

TEST_F(DifficultyTest, MatchDifficultyByMode) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int expected;
    };
    // Returns a set-up step instead of running it, since the table is built before the loop clears
    // the state. Capturing the bare pointer works because the arguments are string literals, which
    // live as long as the program.
    auto league = [](const char* index) {
        return [index] {
            KickSession::mode = KickGameMode::LEAGUE;
            startCareer(1, 3, index);
        };
    };
    // The career is in 10000_3, which alone gives difficulty 1. The 2 and 3 expected for levels 3
    // to 5 therefore have to come from the event's level.
    auto event = [](int level) {
        return [level] {
            KickSession::mode = KickGameMode::EVENTS;
            startCareer(1, 3, "10000_3");
            K4REventMatchVO match;
            match.level = level;
            K4RLeagueMatch::create(K4RAgainstVO(match), {}, 0);
        };
    };
    auto training = [](int group) {
        return [group] {
            KickSession::mode = KickGameMode::TRAINING;
            setTrainingGroup(group);
        };
    };
    // Several rows set two sources against each other to show which one wins. The cup fixture has
    // a career in 10000_3, worth 1 by itself, and still expects 3. An unknown league and a missing
    // career both expect 3, the value of the top league.
    const Case cases[] = {
        {"top league", league("10000_1"), 3},
        {"second league", league("10000_2"), 2},
        {"third league", league("10000_3"), 1},
        {"unknown league", league("99999_1"), 3},
        {"no career", [] { KickSession::mode = KickGameMode::LEAGUE; }, 3},
        {"cup fixture",
         [league] {
             league("10000_3")();
             K4RAgainstVO cup;
             cup.cupID = 1;
             K4RLeagueMatch::create(cup, {}, 0);
         },
         3},
        {"test league cup",
         [league] {
             league("10000_1")();
             // Has to follow the league step, which sets the mode to LEAGUE. Both the top league
             // and a cup would give 3 there, so the expected 1 comes from TEST_LEAGUE.
             KickSession::mode = KickGameMode::TEST_LEAGUE;
             K4RAgainstVO cup;
             cup.cupID = 1;
             K4RLeagueMatch::create(cup, {}, 0);
         },
         1},
        {"event 1", event(1), 1},
        {"event 2", event(2), 1},
        {"event 3", event(3), 2},
        {"event 4", event(4), 3},
        {"event 5", event(5), 3},
        {"event without record",
         [league] {
             // With no event match created, the career's league decides: 10000_2 gives 2. The
             // free-kick row without a challenge works the same way and gets 3 from 10000_1.
             league("10000_2")();
             KickSession::mode = KickGameMode::EVENTS;
         },
         2},
        {"free-kick challenge", [] { setDifficulty(2); }, 2},
        {"free kick without challenge",
         [league] {
             league("10000_1")();
             KickSession::mode = KickGameMode::FREE_KICK;
         },
         3},
        {"training 0", training(0), 1},
        {"training 1", training(1), 2},
        {"training 2", training(2), 2},
        {"training 3", training(3), 3},
        {"training 4", training(4), 3},
        {"tutorial", [] { KickSession::mode = KickGameMode::TUTO; }, 1},
        {"coin kick", [] { KickSession::mode = KickGameMode::COIN_KICK; }, 1},
        {"replay", [] { KickSession::mode = KickGameMode::REPLAY; }, 1},
    };
    for (const Case& c : cases) {
        // Match and career are dropped before each row sets up its own. Otherwise the match left
        // by "event 5" could still answer for "event without record", and "no career" could find
        // the career of the row before it.
        K4RLeagueMatch::remove();
        K4RGlobalCookie::clearCurrentLeagueData();
        resetRuns();
        c.setUp();
        EXPECT_EQ(DifficultyUtil::matchDifficulty(), c.expected) << c.what;
        // One expected number serves both getters, so a row also checks that pass difficulty
        // agrees with match difficulty in that setup.
        EXPECT_EQ(DifficultyUtil::getPassDifficulty(), c.expected) << c.what;
    }
}

TEST_F(DifficultyTest, FormRunsCountFromTheLastRoundBack) {
    // Has to come before the loop starts a career: a missing career must count as a run of 0.
    EXPECT_EQ(DifficultyUtil::getWinInRow(), 0);  // no career
    struct Case {
        std::vector<int> results;
        int wins;
        int nonWins;
    };
    // A run ends at the first result of the other sort, read from the back. W, L, D, L counts L,
    // D, L and stops at W, giving 3 non-wins and 0 wins; D, W, L, W stops at the L and gives 1
    // win. At most one of the two counts is above 0.
    const Case cases[] = {
        {{}, 0, 0},           {{W, L, D, L}, 0, 3}, {{L}, 0, 1},          {{L, L, L}, 0, 3},
        {{L, W, W, W}, 3, 0}, {{W, W}, 2, 0},       {{D, W, L, W}, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case relies on starting with no recorded rounds. If the four results of the second
        // case remained, the single L of the third would give a run of 4 instead of 1.
        startCareer(1, 10);
        for (int r : c.results)
            recordRounds({r});
        EXPECT_EQ(DifficultyUtil::getWinInRow(), c.wins) << c.results.size();
        EXPECT_EQ(DifficultyUtil::getLoseOrDrawInRow(), c.nonWins) << c.results.size();
    }
}

TEST_F(DifficultyTest, BeginnerAndFirstMatchesRules) {
    struct Case {
        KickGameMode mode;
        int season;
        int round;
        bool beginner;
        bool first10;
    };
    // The rows sit on both sides of each limit. In season 0, round 5 is the last beginner round
    // and round 10 the last of the first ten; round 1 of season 1 counts for neither, and nor does
    // an event in season 0.
    const Case cases[] = {
        {KickGameMode::LEAGUE, 0, 5, true, true},   {KickGameMode::LEAGUE, 0, 6, false, true},
        {KickGameMode::LEAGUE, 0, 10, false, true}, {KickGameMode::LEAGUE, 0, 11, false, false},
        {KickGameMode::LEAGUE, 1, 1, false, false}, {KickGameMode::EVENTS, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        KickSession::mode = c.mode;
        startCareer(c.season, c.round);
        EXPECT_EQ(DifficultyUtil::isForBeginer(), c.beginner) << c.round;
        EXPECT_EQ(DifficultyUtil::isFirst10Matchs(), c.first10) << c.round;
    }
    K4RGlobalCookie::clearCurrentLeagueData();
    // The last row left the mode at EVENTS, which gives false by itself. Back in LEAGUE, the two
    // false results can be put down to the missing career, even with a limit of 100 matches.
    KickSession::mode = KickGameMode::LEAGUE;
    EXPECT_FALSE(DifficultyUtil::isForBeginer());
    EXPECT_FALSE(DifficultyUtil::isFirstNMatchs(100));
}

TEST_F(DifficultyTest, FarBallChanceAlternatesInLeagueMatchesAndStopsInABadRun) {
    KickSession::mode = KickGameMode::LEAGUE;
    for (auto [league, far] :
         {std::pair{"10000_3", 0.3f}, std::pair{"10000_2", 0.4f}, std::pair{"10000_1", 0.5f}}) {
        // A new career for each league, because the previous pass ended with L, D on record and
        // that run would hold the ratio at 0.
        startCareer(1, 10, league);
        K4RLeagueMatch& match = startLeagueMatch(6);
        EXPECT_EQ(DifficultyUtil::farDisRatio(), 0.0f);
        // The same match gives 0 with no chance used and the league's ratio after one, so the
        // count of used chances switches far balls on.
        match.setUsedChances(1);
        EXPECT_FLOAT_EQ(DifficultyUtil::farDisRatio(), far) << league;
        // The run from the back is D, L, two rounds without a win, and that is enough to bring the
        // ratio down to 0.
        recordRounds({W, L, D});
        EXPECT_EQ(DifficultyUtil::farDisRatio(), 0.0f) << league;
    }
    // Set by difficulty, the ratio needs no used chance. The loop above leaves its career ending
    // in L, D, and 1 to 3 still give a value above 0, so the bad-run rule does not act here.
    // Difficulty 4 has no ratio of its own and gives 0.
    for (auto [difficulty, far] :
         {std::pair{1, 0.15f}, std::pair{2, 0.28f}, std::pair{3, 0.35f}, std::pair{4, 0.0f}}) {
        setDifficulty(difficulty);
        EXPECT_FLOAT_EQ(DifficultyUtil::farDisRatio(), far) << difficulty;
    }
}

TEST_F(DifficultyTest, KeeperReactionDelay) {
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(1, 10, "10000_2");
    startLeagueMatch(6);
    recordRounds({L, D});
    // Repeated to show that the league value is fixed, in contrast to the cup match below, where
    // it may vary between calls.
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(DifficultyUtil::getKeeperReactTime(), 0.2f);  // 0.12 + 0.08 in a bad run
    K4RAgainstVO cup;
    cup.cupID = 1;
    // Replaces the league match while the career keeps its bad run. The delay now has to stay
    // between 0.07 and 0.15, so it no longer reaches the 0.2 of the league match.
    K4RLeagueMatch::create(cup, {}, 0);
    for (int i = 0; i < 50; ++i) {
        const float t = DifficultyUtil::getKeeperReactTime();
        EXPECT_GE(t, 0.07f);
        EXPECT_LE(t, 0.15f);
    }
    setDifficulty(7);
    EXPECT_FLOAT_EQ(DifficultyUtil::getKeeperReactTime(), 0.2f);
}

TEST_F(DifficultyTest, KeeperDivePreparation) {
    KickSession::mode = KickGameMode::LEAGUE;
    // Two leagues with the same expected times: in these early rounds of season 0 the league makes
    // no difference.
    for (const char* league : {"10000_1", "10000_3"}) {
        K4RGlobalStatusVO& career = startCareer(0, 3, league);
        EXPECT_FLOAT_EQ(DifficultyUtil::getKeeperFlyPrepareTime(), 0.32f);
        // The reference is to the live career, so writing the round changes what the next call
        // reads. From round 4 the time falls by about 0.00667 a round: 0.30667, then 0.30, then
        // 0.28 three rounds later. Round 3 lies off that line, which would give 0.31333, and has
        // 0.32.
        career.round = 4;
        EXPECT_NEAR(DifficultyUtil::getKeeperFlyPrepareTime(), 0.30667f, 1e-4f);
        career.round = 5;
        EXPECT_NEAR(DifficultyUtil::getKeeperFlyPrepareTime(), 0.30f, 1e-6f);
        career.round = 8;
        EXPECT_NEAR(DifficultyUtil::getKeeperFlyPrepareTime(), 0.28f, 1e-6f);
    }
    for (auto [difficulty, t] :
         {std::pair{1, 0.28f}, std::pair{2, 0.22f}, std::pair{3, 0.16f}, std::pair{0, 0.28f}}) {
        setDifficulty(difficulty);
        EXPECT_FLOAT_EQ(DifficultyUtil::getKeeperFlyPrepareTime(), t) << difficulty;
    }
    // Later in a career the opponent's rank in his league sets the base: a weaker side, a slower keeper.
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(1, 10, "10000_3");
    startLeagueMatch(6);
    const K4RTeamVO* opponent = K4RTeamsConfigProxy::instance().getTeamVOByID(41);
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex("10000_3");
    // Both pointers are used just below, so the test has to stop here if the team or the league is
    // missing from the configuration.
    ASSERT_TRUE(opponent && league);
    // Rank 1 gives 0 / teamNum and so 0.2; rank 20 of 20 gives 19 / 20 and so 0.276. The cast
    // matters, since an integer division would give 0 for every rank up to teamNum.
    const float base =
        engine::Mathf::Lerp(0.2f, 0.28f, (opponent->abilityOrder - 1) / static_cast<float>(league->teamNum));
    // The time may lie up to 0.08 above the base but not above 0.28. A base of 0.21 allows 0.21 to
    // 0.28, since 0.29 is cut off, and the 1e-6 leaves room for rounding.
    for (int i = 0; i < 50; ++i) {
        const float t = DifficultyUtil::getKeeperFlyPrepareTime();
        EXPECT_GE(t, base - 1e-6f);
        EXPECT_LE(t, std::min(base + 0.08f, 0.28f) + 1e-6f);
    }
}

TEST_F(DifficultyTest, FormAdjustsThePreparedDiveTime) {
    struct Case {
        float prepared;
        int nonWins;
        int wins;
        int season;
        float expected;
    };
    // Two non-wins pull the time into a narrow band from either side: 0.27 drops to 0.25 and 0.11
    // rises to 0.24, while one non-win changes nothing. Wins shorten 0.2 to 0.15 at three and to
    // 0.1 from four on, but in season 0 even four leave it alone.
    const Case cases[] = {
        {0.27f, 2, 0, 0, 0.25f}, {0.11f, 2, 0, 0, 0.24f}, {0.11f, 1, 0, 0, 0.11f}, {0.2f, 0, 4, 1, 0.1f},
        {0.2f, 0, 5, 1, 0.1f},   {0.2f, 0, 3, 1, 0.15f},  {0.2f, 0, 4, 0, 0.2f},   {0.2f, 0, 2, 1, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DifficultyUtil::applyFlyPrepareForm(c.prepared, c.nonWins, c.wins, c.season), c.expected,
                    1e-6f)
            << c.prepared << " " << c.nonWins << " " << c.wins << " " << c.season;
}

TEST_F(DifficultyTest, StarPointsLostOnADefeat) {
    const float ratios[] = {3, 1, 0.3f, 0.2f, 1, 1};
    for (int level = 0; level < 6; ++level)
        EXPECT_FLOAT_EQ(DifficultyUtil::reduceStarPointsRatioForLevel(level), ratios[level]) << level;
    startCareer(1, 1).starPoints = 2500;  // player level 2
    EXPECT_FLOAT_EQ(DifficultyUtil::getReduceStarPointsRatio(), 0.3f);
    // The ratio divides the points, so a smaller ratio means a larger loss: 10 / 0.3 is 33.3 and
    // rounds to 33, while the 3 of level 0 would turn 10 into 3.
    EXPECT_EQ(engine::Mathf::RoundToInt(10 / DifficultyUtil::getReduceStarPointsRatio()), 33);
}

TEST_F(DifficultyTest, TuningValuesByDifficulty) {
    struct Row {
        const char* name;
        float (*value)();
        float v[4];  // difficulty 1, 2, 3, other
    };
    // The getters are plain function pointers. The miss ratio takes an argument, so a lambda
    // without captures wraps it and converts to the same pointer type.
    const Row rows[] = {
        {"tackle react", DifficultyUtil::getEnemeyCanTacleBallReactTime, {0.35f, 0.25f, 0.15f, 0}},
        {"tackle in defence", DifficultyUtil::getTacleBallTimeInDefendShoot, {0.33f, 0.28f, 0.155f, 0.15f}},
        {"opponent speed", DifficultyUtil::getEnemeyMaxSpdScale, {0.9f, 0.95f, 1.05f, 1}},
        {"chase distance", DifficultyUtil::getEnemeyChaseBallDisScale, {0.8f, 1.2f, 1.8f, 1}},
        {"opponent react", DifficultyUtil::getEnemeyReactTime, {0.65f, 0.45f, 0.25f, 0.5f}},
        {"miss", [] { return DifficultyUtil::getEnemeyHandleBallMissRatio(30); }, {0.3f, 0, 0, 0}},
        {"keeper speed", DifficultyUtil::getKeeperMaxSpdScale, {0.9f, 0.95f, 1.05f, 1}},
        {"keeper turn", DifficultyUtil::getKeeperMaxRotSpdScale, {1, 1.2f, 1.35f, 1}},
        {"reflex delay", DifficultyUtil::getKeeperUrgentSaveReactTime, {0.1f, 0.05f, 0.03f, 0}},
        {"react distance", DifficultyUtil::getKeeperReactDis, {13, 13, 13, 12}},
        {"hold speed", DifficultyUtil::keeperHoldBallSpd, {15, 16.5f, 19, 0}},
    };
    // The order must match the columns of v, where the last one holds the values for any other
    // difficulty, reached here with 0.
    const int difficulties[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
        setDifficulty(difficulties[i]);
        for (const Row& row : rows)
            EXPECT_FLOAT_EQ(row.value(), row.v[i]) << row.name << " at " << difficulties[i];
    }
    const float freeKickRange[3][2] = {{0.2f, 0.4f}, {0.12f, 0.3f}, {0.05f, 0.17f}};
    for (int d = 1; d <= 3; ++d) {
        setDifficulty(d);
        for (int i = 0; i < 30; ++i) {
            const float t = DifficultyUtil::getKeeperFreeKickReactTime();
            EXPECT_GE(t, freeKickRange[d - 1][0]);
            EXPECT_LE(t, freeKickRange[d - 1][1]);
        }
    }
    // Outside 1 to 3 the delay is one fixed number instead of a range.
    setDifficulty(5);
    EXPECT_FLOAT_EQ(DifficultyUtil::getKeeperFreeKickReactTime(), 0.175f);
}

TEST_F(DifficultyTest, PlayerCountsByDifficultyAndBeginnerRules) {
    struct Row {
        const char* name;
        int (*value)();
        int lo[4];
        int hi[4];  // difficulty 1, 2, 3, other
    };
    const Row rows[] = {
        {"shot defenders", DifficultyUtil::getShootDefenderNum, {3, 3, 3, 3}, {5, 5, 5, 5}},
        {"pass defenders", DifficultyUtil::getPassDefenderNum, {3, 3, 3, 3}, {4, 4, 4, 3}},
        {"pass team-mates", DifficultyUtil::getPassFriendNum, {2, 1, 1, 2}, {2, 2, 2, 2}},
        {"corner opponents", DifficultyUtil::getCornorEnemeyNum, {4, 4, 4, 3}, {4, 4, 4, 3}},
        {"side-line opponents", DifficultyUtil::getSideLineEnemeyNum, {4, 4, 4, 4}, {4, 4, 4, 4}},
        {"corner team-mates", DifficultyUtil::getCornorFriendNum, {2, 2, 2, 2}, {2, 2, 2, 2}},
        {"side-line team-mates", DifficultyUtil::getSlideLineFriendNum, {2, 2, 2, 2}, {2, 2, 2, 2}},
    };
    const int difficulties[] = {1, 2, 3, 9};
    for (int i = 0; i < 4; ++i) {
        setDifficulty(difficulties[i]);
        for (const Row& row : rows) {
            // Starting values beyond any real count, so the first draw replaces both.
            int seenLo = 100, seenHi = -100;
            // Each pass calls the getter twice, once for each bound. Both extremes must really
            // turn up, as the checks below are exact. If 3, 4 and 5 are equally likely, 60 draws
            // miss the 3 with a chance of (2/3)^60, about 3 in 10^11.
            for (int k = 0; k < 60; ++k) {
                seenLo = std::min(seenLo, row.value());
                seenHi = std::max(seenHi, row.value());
            }
            EXPECT_EQ(seenLo, row.lo[i]) << row.name << " at " << difficulties[i];
            EXPECT_EQ(seenHi, row.hi[i]) << row.name << " at " << difficulties[i];
        }
    }
    // A beginner faces three shot defenders and two at corners and side-line kicks.
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(0, 2);
    // Without the beginner rule the count runs from 3 to 5, so a single 3 could be luck; twenty in
    // a row show that it is fixed.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(DifficultyUtil::getShootDefenderNum(), 3);
    EXPECT_EQ(DifficultyUtil::getCornorEnemeyNum(), 2);
    EXPECT_EQ(DifficultyUtil::getSideLineEnemeyNum(), 2);
}

}  // namespace
