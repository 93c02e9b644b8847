/*
 * Checks the kick that the separate game modes produce: coin, dart and free-kick challenges,
 * training and practice. KickSession::mode picks the source that LevelDataGenerator::data() reads,
 * and the run or career in progress (points, chances used, level) steers the layout. A test
 * therefore sets the mode and creates the run first, then draws through nextKick(). Layouts are
 * partly random, so draws are repeated and checked against ranges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelGenTest.h"
#include "levelgen/CoinKickLevelManager.h"
#include "levelgen/DartKickLevelManager.h"
#include "levelgen/FreeKickLevelManager.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/PracticeLevelManager.h"
#include "levelgen/TrainingLevelManager.h"

namespace {

using ModeManagersTest = LevelGenTest;

// The next kick of the mode's run: the end-of-kick handler resets before the next scene load.
const KickLevelData& nextKick() {
    // Without the reset, data() would hand back the kick it already holds. The reference is to the
    // generator's own kick, so read it before calling again. The pointer is used unchecked, so the
    // mode must have a source; REPLAY gives null.
    LevelDataGenerator::reset();
    return *LevelDataGenerator::data();
}

TEST_F(ModeManagersTest, EachModeReadsItsOwnSourceAndKeepsItsKickUntilReset) {
    struct Case {
        KickGameMode mode;
        bool haveKeeper;
        KickType kind;
    };
    const Case cases[] = {
        {KickGameMode::LEAGUE, true, KickType::NORMAL},
        {KickGameMode::TEST_LEAGUE, true, KickType::NORMAL},
        {KickGameMode::EVENTS, true, KickType::NORMAL},
        {KickGameMode::COIN_KICK, false, KickType::FREEKICK},
        {KickGameMode::DART_KICK, false, KickType::FREEKICK},
        {KickGameMode::FREE_KICK, true, KickType::FREEKICK},
        {KickGameMode::TRAINING, false, KickType::FREEKICK},  // training level 1
    };
    for (const Case& c : cases) {
        KickSession::mode = c.mode;
        // Drops the kick of the previous row's mode, which would otherwise still be held.
        LevelDataGenerator::reset();
        KickLevelData* d = LevelDataGenerator::data();
        ASSERT_NE(d, nullptr) << static_cast<int>(c.mode);
        EXPECT_EQ(LevelDataGenerator::data(), d);
        EXPECT_EQ(d->haveKeeper, c.haveKeeper) << static_cast<int>(c.mode);
        // The other rows draw their kind freely, so their NORMAL in the table is not compared.
        if (c.mode == KickGameMode::COIN_KICK || c.mode == KickGameMode::DART_KICK ||
            c.mode == KickGameMode::FREE_KICK || c.mode == KickGameMode::TRAINING) {
            EXPECT_EQ(d->kickType, c.kind);
        }
        // A mark made on the held kick; if it were still there after the reset, the kick would
        // have been reused.
        d->level = 77;
        LevelDataGenerator::reset();
        EXPECT_NE(LevelDataGenerator::data()->level, 77);
    }
    KickSession::mode = KickGameMode::REPLAY;
    // The training kick from the last row has not been reset, yet a replay must still give null.
    EXPECT_EQ(LevelDataGenerator::data(), nullptr);
}

TEST_F(ModeManagersTest, CoinKickStaysForwardBelowThreePointsThenRotatesAcrossRuns) {
    KickSession::mode = KickGameMode::COIN_KICK;
    for (int i = 0; i < 50; ++i) {
        const KickLevelData& d = nextKick();
        EXPECT_EQ(d.camType, CamType::FORWARD);
        EXPECT_GE(d.ballPos.z, 0.28f);
        EXPECT_LE(d.ballPos.z, 0.48f);
        EXPECT_LE(std::abs(d.ballPos.x), 0.4f);
        EXPECT_EQ(d.forwardCamType, ForwardCamType::MIDDLE);
    }
    // The fifty kicks below three points were FORWARD without moving the rotation, so it starts
    // from its first entry once the points reach 3.
    EXPECT_EQ(CoinKickLevelManager::dex, 0);
    K4RKickCoinMatch::create().points = 3;
    const CamType rotation[] = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nextKick().camType, rotation[i % 3]);
    // A new run goes on with the rotation; far into a run the ball never passes 0.55.
    K4RKickCoinMatch::create().points = 40;
    // The five kicks before were rotation entries 0, 1, 2, 0, 1, so the sixth is entry 2,
    // RIGHT_SIDE. Creating a new run must not put the index back to 0.
    EXPECT_EQ(nextKick().camType, rotation[5 % 3]);
    for (int i = 0; i < 30; ++i)
        EXPECT_LE(nextKick().ballPos.z, 0.55f);
}

TEST_F(ModeManagersTest, DartKickDropShotsOnTheFourthSixthAndEighthChances) {
    KickSession::mode = KickGameMode::DART_KICK;
    // The kind and place of a drop shot vary between draws, so each chance is tried twenty times.
    for (int round = 0; round < 20; ++round) {
        for (int used = 0; used < 10; ++used) {
            // A new run for each draw, placed directly at the wanted chance; the kick and
            // isForDropShot() both depend on it.
            K4RKickDartMatch::create().usedChances = used;
            const KickLevelData& d = nextKick();
            const bool drop = used == 4 || used == 6 || used == 8;
            EXPECT_EQ(DartKickLevelManager::isForDropShot(), drop) << used;
            EXPECT_FALSE(d.haveKeeper);
            EXPECT_TRUE(d.enemeys.empty());
            EXPECT_TRUE(d.friends.empty());
            if (used == 0) {
                EXPECT_EQ(d.camType, CamType::FORWARD);
            }
            if (drop) {
                EXPECT_NE(d.kickType, KickType::FREEKICK);
                // A drop shot is filmed by its kind: SIDEPASS from the side-pass cameras, the
                // other kinds from a corner camera.
                if (d.kickType == KickType::SIDEPASS) {
                    EXPECT_TRUE(d.camType == CamType::LEFT_SIDE_PASS ||
                                d.camType == CamType::RIGHT_SIDE_PASS);
                } else {
                    EXPECT_TRUE(d.isCornorCam());
                }
            } else {
                EXPECT_EQ(d.kickType, KickType::FREEKICK);
                EXPECT_LE(d.ballPos.z, 0.85f);
            }
        }
    }
    // A run that reports no chances does not divide by zero.
    K4RKickDartMatch& run = K4RKickDartMatch::create();
    run.usedChances = 1;
    // One used chance over a total of 0 would make a floating-point ratio infinite, and isfinite()
    // would catch that as well as a NaN.
    run.totalChances = 0;
    const KickLevelData& d = nextKick();
    EXPECT_TRUE(std::isfinite(d.ballPos.z));
    EXPECT_GE(d.ballPos.z, 0.45f);
}

TEST_F(ModeManagersTest, FreeKickChallengeWallAndDepthByLevel) {
    KickSession::mode = KickGameMode::FREE_KICK;
    struct Case {
        int level;
        int wall;
        float maxZ;
    };
    // The wall grows from 3 to 4 at level 2 and is -1 from level 3 on; the ball may lie deeper
    // than 0.6 from level 5.
    for (const Case& c : {Case{0, 3, 0.6f}, Case{1, 3, 0.6f}, Case{2, 4, 0.6f}, Case{3, -1, 0.6f},
                          Case{4, -1, 0.6f}, Case{5, -1, 0.8f}}) {
        startCareer(0, 1).freeKickLevel = c.level;
        for (int i = 0; i < 20; ++i) {
            const KickLevelData& d = nextKick();
            EXPECT_EQ(d.playerWallNum, c.wall) << c.level;
            // The small margin allows for float rounding right at the upper bound.
            EXPECT_LE(d.ballPos.z, c.maxZ + 1e-6f) << c.level;
            EXPECT_GE(d.ballPos.z, 0.5f) << c.level;
            EXPECT_EQ(d.keeperDis, 1.0f);
            EXPECT_TRUE(d.haveKeeper);
        }
    }
}

TEST_F(ModeManagersTest, TrainingKindsFollowTheirCycleAndFixedLevels) {
    // Seven kinds in a fixed order, twice in full and then without the last: 7 + 7 + 6 = 20. Level
    // 21 therefore starts again at FREEKICK and does not go on to ONEONONEPASS.
    const KickType cycle[20] = {
        KickType::FREEKICK, KickType::ONEONONE,     KickType::SIDELINE,     KickType::CHIPSHOT,
        KickType::SIDEPASS, KickType::NORMAL,       KickType::ONEONONEPASS, KickType::FREEKICK,
        KickType::ONEONONE, KickType::SIDELINE,     KickType::CHIPSHOT,     KickType::SIDEPASS,
        KickType::NORMAL,   KickType::ONEONONEPASS, KickType::FREEKICK,     KickType::ONEONONE,
        KickType::SIDELINE, KickType::CHIPSHOT,     KickType::SIDEPASS,     KickType::NORMAL};
    for (int level = 1; level <= 100; ++level) {
        EXPECT_EQ(TrainingLevelManager::cycleKickType(level), cycle[(level - 1) % 20]) << level;
        const KickType kind = TrainingLevelManager::getKickType(level);
        // Levels 10 and 30 fall on a SIDELINE slot anyway, (30 - 1) % 20 = 9, and are kept from
        // becoming a corner. Level 52 falls on slot 11, SIDEPASS, so here the fixed kind replaces
        // the cycle's.
        if (level == 10 || level == 30 || level == 52) {
            EXPECT_EQ(kind, KickType::SIDELINE) << level;
        } else if (level == 23 || level == 72) {
            // Level 23 is slot 2, SIDELINE, pinned to the corner; level 72 is slot 11, SIDEPASS,
            // replaced by it.
            EXPECT_EQ(kind, KickType::CORNOR) << level;
        } else if (cycle[(level - 1) % 20] == KickType::SIDELINE) {
            // A SIDELINE slot without a fixed level may come out as either kind, so both are
            // accepted.
            EXPECT_TRUE(kind == KickType::SIDELINE || kind == KickType::CORNOR) << level;
        } else {
            EXPECT_EQ(kind, cycle[(level - 1) % 20]) << level;
        }
    }
}

TEST_F(ModeManagersTest, TrainingLevelOverrides) {
    KickSession::mode = KickGameMode::TRAINING;
    struct Case {
        int level;
        KickType kind;
        bool keeper;
        int wall;  // -2: not checked
        bool mates;
        bool opponents;
        bool model;
    };
    const Case cases[] = {
        {1, KickType::FREEKICK, false, 0, false, false, true},
        {2, KickType::ONEONONE, false, 3, false, false, true},
        {10, KickType::SIDELINE, false, -2, false, false, false},
        {17, KickType::SIDELINE, false, -2, false, true, false},
        {23, KickType::CORNOR, false, -2, false, false, false},
        {30, KickType::SIDELINE, true, -2, false, false, false},
        {8, KickType::FREEKICK, true, 3, false, false, true},
        {21, KickType::FREEKICK, true, -1, false, false, true},
        {7, KickType::ONEONONEPASS, true, -2, true, true, false},
        {6, KickType::NORMAL, true, -2, false, false, false},
        {12, KickType::SIDEPASS, true, -2, true, true, false},
    };
    for (const Case& c : cases) {
        // The generator takes the training level from this match, so it must exist before the
        // first nextKick() of the row.
        K4RTraningMatch::create(c.level);
        for (int i = 0; i < 10; ++i) {
            const KickLevelData& d = nextKick();
            // Level 17 is slot 16 of the cycle, a SIDELINE that may also become a corner, so its
            // kind is left open.
            if (c.level != 17) {
                EXPECT_EQ(d.kickType, c.kind) << c.level;
            }
            EXPECT_EQ(d.haveKeeper, c.keeper) << c.level;
            if (c.wall != -2) {
                EXPECT_EQ(d.playerWallNum, c.wall) << c.level;
            }
            EXPECT_EQ(!d.friends.empty(), c.mates) << c.level;
            EXPECT_EQ(!d.enemeys.empty(), c.opponents) << c.level;
            EXPECT_EQ(d.useModel, c.model) << c.level;
            EXPECT_EQ(d.groundID, 1);
        }
    }
    K4RTraningMatch::create(1);
    for (int i = 0; i < 20; ++i) {
        // Level 1 places the ball at a varying depth, hence the range over twenty draws.
        const float z = nextKick().ballPos.z;
        EXPECT_GE(z, 0.45f);
        EXPECT_LE(z, 0.6f);
    }
    K4RTraningMatch::create(2);
    EXPECT_EQ(nextKick().shootType, ShootType::FREE_KICK);
}

TEST_F(ModeManagersTest, PracticeKickIsNotResetWithTheOthers) {
    const KickLevelData* practice = PracticeLevelManager::getData();
    EXPECT_TRUE(practice->haveKeeper);
    EXPECT_TRUE(practice->kickType == KickType::NORMAL || practice->kickType == KickType::FREEKICK ||
                practice->kickType == KickType::FREEKICKCOP || practice->kickType == KickType::PENALTY);
    LevelDataGenerator::reset();
    // Compares addresses: the practice manager holds its kick apart from the ones
    // LevelDataGenerator::reset() clears.
    EXPECT_EQ(PracticeLevelManager::getData(), practice);
}

}  // namespace
