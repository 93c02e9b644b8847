/*
 * Checks which kick a league-style match hands out: the camera rotation, the caps per kind, the
 * penalty item and the scripted opening kicks. The state behind the answers is shared: the mode in
 * KickSession, the career and the match in progress, so tests set these before reading a kick.
 * Whole matches run through LevelDataGenerator, where the kicks already listed and the chances
 * already used shape the next draw. Tests that need one given kind call LeagueLevelManager
 * directly with a condition, and the cap rules are also tried alone through capKickType.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "LevelGenTest.h"
#include "levelgen/KickCaps.h"
#include "levelgen/LeagueLevelManager.h"

namespace {

using LeagueLevelTest = LevelGenTest;

// Plays a whole match as the kick scene and the end-of-kick handler would: read the kick, add it to
// the match's list, use the chance, reset for the next.
std::vector<KickLevelData> playMatch(K4RLeagueMatch& match) {
    std::vector<KickLevelData> kicks;
    // The loop ends because each pass uses one chance; leaving out the setUsedChances call below
    // would make it endless.
    while (match.usedChances() < match.winData.totalChances) {
        const KickLevelData* d = LevelDataGenerator::data();
        EXPECT_NE(d, nullptr);
        // A failed EXPECT does not stop the function, and ASSERT cannot be used in one that
        // returns a value, so the loop has to be left by hand before the null pointer is read.
        if (!d) break;
        // The kick is copied while the generator still holds it. The list and the chance count
        // must be up to date before the next data() call, since the caps and the last-chance rule
        // depend on them.
        match.kicks.push_back(*d);
        kicks.push_back(*d);
        match.setUsedChances(match.usedChances() + 1);
        LevelDataGenerator::reset();
    }
    return kicks;
}

// A kind that was not played gets no entry at all, so callers can test for absence with count().
// Two normal kicks and a corner give NORMAL 2 and CORNOR 1, and nothing for PENALTY.
std::map<KickType, int> kindCounts(const std::vector<KickLevelData>& kicks) {
    std::map<KickType, int> counts;
    for (const KickLevelData& k : kicks)
        ++counts[k.kickType];
    return counts;
}

TEST_F(LeagueLevelTest, CamerasRotateForwardLeftForwardRightAcrossKicksAndMatches) {
    KickSession::mode = KickGameMode::TEST_LEAGUE;  // difficulty 1: no side-pass variants
    const CamType expected[] = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::FORWARD, CamType::RIGHT_SIDE};
    for (int i = 0; i < 40; ++i) {
        LevelDataCondition normal{true, KickType::NORMAL};
        // Unlike LevelDataGenerator::data(), which repeats its kick until reset, a direct call
        // makes a new kick and moves the camera rotation on by one.
        const KickLevelData* d = LeagueLevelManager::getData(normal);
        EXPECT_EQ(d->camType, expected[i % 4]) << i;
        if (d->camType == CamType::FORWARD) {
            EXPECT_NE(d->forwardCamType, ForwardCamType::LEFT);
        }
        // A new match goes on with the rotation.
        if (i == 13) LevelDataGenerator::reset();
    }
    // Forty kicks are ten full turns of four, so the index is back at 0. The reset after i = 13
    // falls in the middle of a turn: i = 14 must still be FORWARD, as 14 % 4 is 2.
    EXPECT_EQ(LeagueLevelManager::lastCamTypeDex, 0);
}

TEST_F(LeagueLevelTest, HarderMatchesSometimesFilmSideKicksFromTheSidePassCameras) {
    KickSession::mode = KickGameMode::TRAINING;
    setTrainingGroup(3);  // difficulty 3
    std::map<CamType, int> seen;
    for (int i = 0; i < 400; ++i) {
        LevelDataCondition normal{true, KickType::NORMAL};
        ++seen[LeagueLevelManager::getData(normal)->camType];
    }
    // Exact, not a matter of chance: the rotation makes two of every four kicks FORWARD, so 400
    // kicks give 200, and 100 for each side.
    EXPECT_EQ(seen[CamType::FORWARD], 200);
    // About 3 in 10 side kicks.
    EXPECT_GT(seen[CamType::LEFT_SIDE_PASS], 15);
    // With a chance of 0.3 over 100 left-side kicks, 30 are expected with a standard deviation of
    // about 4.6, so both bounds lie more than three deviations away.
    EXPECT_LT(seen[CamType::LEFT_SIDE_PASS], 45);
    // The side-pass camera takes the place of the plain one on the same side and leaves the
    // rotation alone, so the two together still make 100.
    EXPECT_EQ(seen[CamType::LEFT_SIDE] + seen[CamType::LEFT_SIDE_PASS], 100);
}

TEST_F(LeagueLevelTest, CapsDecisionTable) {
    struct Case {
        KickType drawn;
        KickCapInputs in;
        KickType expected;
    };
    KickCapInputs none;
    // Builds default inputs and lets the row's lambda change the fields it names, so the result of
    // a row depends on those fields alone.
    auto with = [](auto set) {
        KickCapInputs in;
        set(in);
        return in;
    };
    // The counts are kicks of that kind already played: with one chip shot behind it a second is
    // kept, with two the third becomes NORMAL. Free kicks drop to one in the first ten matches and
    // to none in the first three. A penalty needs a round total divisible by 4, so 8 passes and 5
    // does not, and no earlier penalty in the match.
    const Case cases[] = {
        {KickType::CHIPSHOT, with([](auto& in) { in.chipShotNum = 1; }), KickType::CHIPSHOT},
        {KickType::CHIPSHOT, with([](auto& in) { in.chipShotNum = 2; }), KickType::NORMAL},
        {KickType::CHIPSHOT, with([](auto& in) { in.isForBeginer = true; }), KickType::NORMAL},
        {KickType::FREEKICK, with([](auto& in) { in.freeKickNum = 1; }), KickType::FREEKICK},
        {KickType::FREEKICK, with([](auto& in) { in.freeKickNum = 2; }), KickType::NORMAL},
        {KickType::FREEKICK, with([](auto& in) { in.freeKickNum = 1, in.isFirst10Matchs = true; }),
         KickType::NORMAL},
        {KickType::FREEKICK, with([](auto& in) { in.isFirst10Matchs = true; }), KickType::FREEKICK},
        {KickType::FREEKICK, with([](auto& in) { in.isFirst3Matchs = true; }), KickType::NORMAL},
        {KickType::CORNOR, with([](auto& in) { in.cornorNum = 2; }), KickType::NORMAL},
        {KickType::ONEONONE, with([](auto& in) { in.oneOnOneNum = 2; }), KickType::NORMAL},
        {KickType::ONEONONEPASS, with([](auto& in) { in.oneOnOnePassNum = 1; }), KickType::ONEONONEPASS},
        {KickType::ONEONONEPASS, with([](auto& in) { in.oneOnOnePassNum = 2; }), KickType::NORMAL},
        {KickType::SIDELINE, with([](auto& in) { in.sideLineNum = 2; }), KickType::NORMAL},
        {KickType::SIDEPASS, with([](auto& in) { in.sidePassNum = 2; }), KickType::NORMAL},
        {KickType::PENALTY, with([](auto& in) { in.totalRounds = 8; }), KickType::PENALTY},
        {KickType::PENALTY, with([](auto& in) { in.totalRounds = 5; }), KickType::NORMAL},
        {KickType::PENALTY, with([](auto& in) { in.totalRounds = 8, in.penaltyNum = 1; }), KickType::NORMAL},
        {KickType::NORMAL, with([](auto& in) { in.isFirst3Matchs = in.isForBeginer = true; }),
         KickType::NORMAL},
        // Another kind's count never caps this one.
        {KickType::CORNOR, with([](auto& in) { in.sideLineNum = 5, in.chipShotNum = 5; }), KickType::CORNOR},
    };
    EXPECT_EQ(capKickType(KickType::PENALTY, none), KickType::PENALTY);  // 0 matches played: a multiple of 4
    for (const Case& c : cases)
        EXPECT_EQ(capKickType(c.drawn, c.in), c.expected) << static_cast<int>(c.drawn);
}

TEST_F(LeagueLevelTest, SimulatedMatchesKeepEveryKindUnderItsCap) {
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(1, 20, "10000_1");
    std::map<KickType, int> total;
    for (int m = 0; m < 60; ++m) {
        // Runs from 20 to 79, so 15 of the 60 matches (20, 24, up to 76) can have a drawn penalty.
        const int played = 20 + m;
        K4RLeagueMatch& match = startLeagueMatch(40, played);
        const std::map<KickType, int> counts = kindCounts(playMatch(match));
        for (const auto& [kind, n] : counts) {
            total[kind] += n;
            // The 40 for NORMAL is just the number of chances in the match, because the capped
            // kinds fall back to NORMAL and it has no cap of its own.
            const int cap = kind == KickType::NORMAL ? 40 : (kind == KickType::PENALTY ? 1 : 2);
            EXPECT_LE(n, cap) << static_cast<int>(kind);
        }
        if (played % 4 != 0) {
            EXPECT_EQ(counts.count(KickType::PENALTY), 0u);
        }
        // The first normal kick of the match brings its team-mate.
        for (const KickLevelData& k : match.kicks) {
            if (k.kickType == KickType::NORMAL) {
                EXPECT_EQ(k.friends.size(), 1u);
                break;
            }
        }
    }
    // Every kind the draw can give turns up, and PASS, DRIBBLE and FREEKICKCOP never do.
    for (KickType kind : {KickType::NORMAL, KickType::CHIPSHOT, KickType::SIDEPASS, KickType::ONEONONE,
                          KickType::ONEONONEPASS, KickType::CORNOR, KickType::FREEKICK, KickType::SIDELINE,
                          KickType::PENALTY})
        EXPECT_GT(total[kind], 0) << static_cast<int>(kind);
    // Uses count() because operator[] would insert the kinds being tested for absence.
    EXPECT_EQ(
        total.count(KickType::PASS) + total.count(KickType::DRIBBLE) + total.count(KickType::FREEKICKCOP),
        0u);
}

TEST_F(LeagueLevelTest, EarlyCareerMatchesHoldBackFreeKicksAndChipShots) {
    KickSession::mode = KickGameMode::LEAGUE;
    K4RGlobalStatusVO& career = startCareer(0, 4);
    for (int round = 4; round <= 10; ++round) {
        // The reference is to the live career, so this moves it on; the match below is given one
        // round fewer as already played.
        career.round = round;
        for (int m = 0; m < 10; ++m) {
            K4RLeagueMatch& match = startLeagueMatch(20, round - 1);
            const std::map<KickType, int> counts = kindCounts(playMatch(match));
            // The map is const, so operator[] is not available, and at() would throw for a kind
            // that was not played.
            const auto count = [&](KickType k) { return counts.count(k) ? counts.at(k) : 0; };
            EXPECT_LE(count(KickType::FREEKICK), 1) << round;
            if (round < 6) {
                EXPECT_EQ(count(KickType::CHIPSHOT), 0) << round;
            }
        }
    }
    // None at all in the first three league matches (past the scripted opening kicks).
    career.round = 3;
    for (int m = 0; m < 20; ++m) {
        K4RLeagueMatch& match = startLeagueMatch(20, 2);
        EXPECT_EQ(kindCounts(playMatch(match)).count(KickType::FREEKICK), 0u);
    }
}

TEST_F(LeagueLevelTest, PenaltyItemTurnsOnlyTheLastChanceIntoAPenalty) {
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(1, 20);
    for (int m = 0; m < 10; ++m) {
        K4RLeagueMatch& match = startLeagueMatch(8, 5);  // 5 played: no drawn penalty stays one
        ItemVO item;
        item.penalty = true;
        match.items = {item};
        const std::vector<KickLevelData> kicks = playMatch(match);
        ASSERT_EQ(kicks.size(), 8u);
        // Written as i + 1 < size so that an empty list could not wrap the unsigned size below
        // zero.
        for (std::size_t i = 0; i + 1 < kicks.size(); ++i)
            EXPECT_NE(kicks[i].kickType, KickType::PENALTY);
        EXPECT_EQ(kicks.back().kickType, KickType::PENALTY);
        EXPECT_EQ(kicks.back().camType, CamType::FORWARD);
    }
    // Also over a forced kind, and after a penalty was already played.
    K4RLeagueMatch& match = startLeagueMatch(2, 5);
    ItemVO item;
    item.penalty = true;
    match.items = {item};
    // One kick is listed as a penalty and one of two chances is used, so the next kick is the
    // last. The item must win over the forced corner, the one-penalty cap and the 5 rounds played.
    match.kicks.resize(1);
    match.kicks[0].kickType = KickType::PENALTY;
    match.setUsedChances(1);
    LevelDataCondition forced{true, KickType::CORNOR};
    EXPECT_EQ(LeagueLevelManager::getData(forced)->kickType, KickType::PENALTY);
}

TEST_F(LeagueLevelTest, ScriptedOpeningKicksInTheFirstThreeRoundsOfTheFirstSeason) {
    KickSession::mode = KickGameMode::LEAGUE;
    K4RGlobalStatusVO& career = startCareer(0, 1);
    for (int round = 1; round <= 4; ++round) {
        career.round = round;
        K4RLeagueMatch& match = startLeagueMatch(6, round - 1);
        const std::vector<KickLevelData> kicks = playMatch(match);
        for (int kick = 0; kick < 6; ++kick) {
            // Three rounds of four kicks map to levels 1 to 12: round 2, kick 1 gives 1 + 8 - 3 =
            // 6. From the fifth kick on, and in round 4, the level is 0, which marks a generated
            // kick.
            const int expected = round <= 3 && kick <= 3 ? kick + 4 * round - 3 : 0;
            EXPECT_EQ(kicks[static_cast<std::size_t>(kick)].level, expected) << round << " " << kick;
        }
    }
    // Not in another mode, nor in a later season.
    career.round = 1;
    KickSession::mode = KickGameMode::TEST_LEAGUE;
    K4RLeagueMatch& test = startLeagueMatch(1);
    EXPECT_EQ(playMatch(test)[0].level, 0);
    KickSession::mode = KickGameMode::LEAGUE;
    career.season = 1;
    K4RLeagueMatch& later = startLeagueMatch(1);
    EXPECT_EQ(playMatch(later)[0].level, 0);
}

TEST_F(LeagueLevelTest, AScriptedKickIsTheKicksOwnCopy) {
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(0, 1);
    startLeagueMatch(4);
    KickLevelData* first = LevelDataGenerator::data();
    ASSERT_EQ(first->level, 1);
    EXPECT_EQ(LevelDataGenerator::data(), first);
    // A copy by value taken before the edits, so it keeps the original layout even if an edit
    // reached the table.
    const KickLevelData stored = *LevelConfProxy::instance().getDataByLevel(1);
    first->enemeys.clear();
    first->ballPos.x = 0.99f;
    LevelDataGenerator::reset();
    // No chance was used, so this is the match's first kick again and comes from the same level 1.
    const KickLevelData* again = LevelDataGenerator::data();
    EXPECT_EQ(again->enemeys.size(), stored.enemeys.size());
    EXPECT_EQ(again->ballPos, stored.ballPos);
}

TEST_F(LeagueLevelTest, OpeningKickWithoutAMatchInProgressIsGeneratedAndLogged) {
    KickSession::mode = KickGameMode::LEAGUE;
    startCareer(0, 1);
    const KickLevelData* d = LevelDataGenerator::data();
    ASSERT_NE(d, nullptr);
    // Level 0 shows that the kick was generated and not read from the table, although season and
    // round call for a scripted one.
    EXPECT_EQ(d->level, 0);
    EXPECT_EQ(countLogged("opening kick without a match"), 1);
}

TEST_F(LeagueLevelTest, SidePassKicksKeepTheirCameraStillAndARestingBallHasTwoTeamMates) {
    KickSession::mode = KickGameMode::TEST_LEAGUE;
    for (int i = 0; i < 200; ++i) {
        LevelDataCondition sidePass{true, KickType::SIDEPASS};
        const KickLevelData* d = LeagueLevelManager::getData(sidePass);
        EXPECT_FALSE(d->useRandomSideCam);
        EXPECT_TRUE(d->camType == CamType::LEFT_SIDE_PASS || d->camType == CamType::RIGHT_SIDE_PASS);
        // The kind is forced but the way of shooting varies between draws, so the two team-mates
        // are checked just on the draws where the ball rests.
        if (d->shootType == ShootType::FREE_KICK) {
            EXPECT_EQ(d->friends.size(), 2u);
        }
    }
}

}  // namespace
