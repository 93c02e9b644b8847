/*
 * Builds formations again and again and checks where the ball, the team-mates and the defenders
 * end up. A constructor does all the placing: it writes positions into the KickLevelData it is
 * given and keeps pointers to the chosen grid cells in bGrid, friendGrids and enemeyGrids.
 * Positions in the data are fractions of the pitch, while getDis and the x and z of a cell count
 * in cells. Rules that must hold in every run are checked inside the loops; those with a permitted
 * fallback are counted and judged at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelGenTest.h"
#include "levelgen/FormationGenerator.h"
#include "levelgen/PlayerPosFor1v1.h"
#include "levelgen/PlayerPosFor1v1Pass.h"
#include "levelgen/PlayerPosForChipShot.h"
#include "levelgen/PlayerPosForCornor.h"
#include "levelgen/PlayerPosForNormal.h"
#include "levelgen/PlayerPosForPass.h"
#include "levelgen/PlayerPosForSidePass.h"

namespace {

using FormationRulesTest = LevelGenTest;

// Placement is random, so a broken rule may show up in only a few of the formations.
constexpr int RUNS = 200;

// The camera has to be in the data before a formation is built from it, because the constructor
// chooses the ball's area by it.
KickLevelData withCamera(CamType cam, ForwardCamType forward = ForwardCamType::MIDDLE,
                         ShootType shoot = ShootType::WAIT_BALL_TO_SHOOT) {
    KickLevelData d;
    d.camType = cam;
    d.forwardCamType = forward;
    d.shootType = shoot;
    return d;
}

TEST_F(FormationRulesTest, NormalBallAndTeamMateStandOnOppositeFlanks) {
    startCareer(0, 2);  // beginner rules
    KickSession::mode = KickGameMode::LEAGUE;
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::FORWARD);
        PlayerPosForNormal f(1, 3, d);
        // Stops the test before friends[0] is read from an empty list.
        ASSERT_EQ(d.friends.size(), 1u);
        EXPECT_GE(std::abs(d.ballPos.x), 0.45f);
        EXPECT_LE(std::abs(d.ballPos.x), 0.65f);
        EXPECT_GT(d.ballPos.z, 0.32f);
        EXPECT_LE(d.ballPos.z, 0.55f);
        EXPECT_GE(std::abs(d.friends[0].x), 0.35f);
        // A negative product means opposite signs: a ball at 0.5 and a team-mate at -0.4 give
        // -0.2.
        EXPECT_LT(d.friends[0].x * d.ballPos.x, 0);
    }
    // Ends the beginner rules, so the second loop runs without a career. The left camera also
    // fixes the side: the ball is always at negative x and the team-mate at positive x.
    K4RGlobalCookie::clearCurrentLeagueData();
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::LEFT_SIDE);
        PlayerPosForNormal f(1, 3, d);
        EXPECT_GE(d.ballPos.x, -0.65f);
        EXPECT_LE(d.ballPos.x, -0.45f);
        ASSERT_EQ(d.friends.size(), 1u);
        EXPECT_GE(d.friends[0].x, 0.35f);
    }
}

TEST_F(FormationRulesTest, NormalDefendersWithoutTeamMateCoverTheFlankThenPressTheBall) {
    int pressing = 0;
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::FORWARD);
        PlayerPosForNormal f(0, 3, d);
        ASSERT_FALSE(f.enemeyGrids.empty());
        const PosGrid& ball = *f.bGrid;
        const PosGrid& flank = *f.enemeyGrids[0];
        // The first defender goes to the flank away from the ball, more than 0.3 from the centre
        // line. A ball exactly at 0 would count as a left one.
        EXPECT_TRUE(ball.pos.x > 0 ? flank.pos.x < -0.3f : flank.pos.x > 0.3f);
        // The second presses the ball unless no cell that near is free (then the fallback places him).
        pressing += f.enemeyGrids.size() >= 2 && FormationGenerator::getDis(*f.enemeyGrids[1], ball) <= 7.0f;
        // Two spacings apply at once: more than 5 cells from the ball and more than 8 between
        // defenders. The pressing defender thus stands between 5 and 7 cells from the ball.
        for (const PosGrid* e : f.enemeyGrids) {
            EXPECT_GT(FormationGenerator::getDis(*e, ball), 5.0f);
            for (const PosGrid* other : f.enemeyGrids) {
                if (other != e) {
                    EXPECT_GT(FormationGenerator::getDis(*e, *other), 8.0f);
                }
            }
        }
    }
    // The limit works out at 180, so at least 181 of the 200 formations must have the second
    // defender close to the ball.
    EXPECT_GT(pressing, RUNS * 9 / 10);
}

TEST_F(FormationRulesTest, TeamMatesWithoutRoomAreLeftOutWithAWarning) {
    int placed = 0;
    for (int i = 0; i < 20; ++i) {
        KickLevelData d = withCamera(CamType::FORWARD);
        // Four team-mates are more than the spacing rules can always fit in, and that is how the
        // test gets some of them left out.
        PlayerPosForNormal f(4, 3, d);
        placed += static_cast<int>(d.friends.size());
        EXPECT_EQ(d.friends.size(), f.friendGrids.size());
    }
    EXPECT_LT(placed, 80);
    // Twenty runs ask for 80 team-mates, and each one left out must log one warning: 50 placed
    // means 30 warnings.
    EXPECT_EQ(countLogged("no friend pos"), 80 - placed);
}

TEST_F(FormationRulesTest, OneOnOneFromTheForwardCameraIsRightOfCentreWithOneDefenderAtMostLevel) {
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::FORWARD);
        PlayerPosFor1v1 f(0, 4, d);
        EXPECT_GE(d.ballPos.x, 0.01f);
        EXPECT_LT(d.ballPos.x, 0.35f);
        // Counts the defenders whose row number is at least the ball's. The forward camera allows
        // one of them at most; the others have to stand in rows before the ball.
        const auto levelOrBehind = std::count_if(f.enemeyGrids.begin(), f.enemeyGrids.end(),
                                                 [&](const PosGrid* e) { return e->z >= f.bGrid->z; });
        EXPECT_LE(levelOrBehind, 1);
    }
}

TEST_F(FormationRulesTest, OneOnOnePassFromTheLeftSideCameraPutsTheBallInTheOuterColumns) {
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::LEFT_SIDE);
        PlayerPosFor1v1Pass f(1, 3, d);
        // These are the centres of columns 0 and 1 of the 20-column grid: -0.7125 and -0.7125 +
        // 0.075. The comparison has a tolerance because the centres are computed in floats.
        EXPECT_TRUE(std::abs(d.ballPos.x + 0.7125f) < 1e-5f || std::abs(d.ballPos.x + 0.6375f) < 1e-5f)
            << d.ballPos.x;
        ASSERT_EQ(d.friends.size(), 1u);
        EXPECT_GE(d.friends[0].x, 0.3f);
    }
}

TEST_F(FormationRulesTest, ChipShotFirstDefenderCoversTheFarFlankAndTheThirdBlocks) {
    int blocked = 0;
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(CamType::FORWARD);
        PlayerPosForChipShot f(0, 4, d);
        ASSERT_GE(f.enemeyGrids.size(), 1u);
        const PosGrid& ball = *f.bGrid;
        // From a wide ball the far flank is out of reach of the spacing rule; the base list serves then.
        if (std::abs(ball.pos.x) <= 0.2f) {
            EXPECT_TRUE(ball.pos.x > 0 ? f.enemeyGrids[0]->pos.x < -0.3f : f.enemeyGrids[0]->pos.x > 0.3f);
        }
        // Four defenders are asked for, but fewer may find room, so the third is looked at only
        // when he exists.
        if (f.enemeyGrids.size() >= 3) {
            const PosGrid& third = *f.enemeyGrids[2];
            // Blocking means 5 to 9 rows before the ball and less than 6 columns to its side. With
            // the ball in row 8 and column 10, a defender in row 2 and column 12 counts.
            blocked += ball.z - third.z >= 5 && ball.z - third.z <= 9 && std::abs(third.x - ball.x) < 6;
        }
    }
    EXPECT_GT(blocked, 0);
}

TEST_F(FormationRulesTest, CornerBallAtTheFlagAndTeamMatesInTheirBands) {
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d;
        PlayerPosForCornor f(d, 2, 4, true, 1);
        const bool left = d.camType == CamType::LEFT_CORNOR;
        ASSERT_TRUE(left || d.camType == CamType::RIGHT_CORNOR);
        // The inner parentheses keep the commas of the braces from being read as extra macro
        // arguments.
        EXPECT_EQ(d.ballPos, (engine::Vector3{left ? -1.0f : 1.0f, 0, 0}));
        EXPECT_EQ(f.bGrid->z, 0);
        // The ball's cell is in the outermost column on its side: 0 on the left, 10 on the right
        // when the grid has 11 columns.
        EXPECT_EQ(f.bGrid->x, left ? 0 : f.numW - 1);
        ASSERT_EQ(f.friendGrids.size(), 2u);
        for (const PosGrid* m : f.friendGrids) {
            // Mirrors a right-hand corner onto the left one, so that a single band serves both
            // sides.
            const float x = left ? m->pos.x : -m->pos.x;
            EXPECT_GT(x, -0.2f);
            EXPECT_LT(x, 0.5f);
            EXPECT_GE(m->pos.z, 0.365f);
            EXPECT_LE(m->pos.z, 0.75f);
        }
        EXPECT_GE(std::abs(f.friendGrids[0]->z - f.friendGrids[1]->z), 4);
        // The team-mates are ordered by distance from the ball, nearest first, whatever the order
        // they were placed in.
        EXPECT_LE(FormationGenerator::getDis(*f.friendGrids[0], *f.bGrid),
                  FormationGenerator::getDis(*f.friendGrids[1], *f.bGrid));
        EXPECT_EQ(d.enemeys.size(), 4u);
    }
}

// At 16:9 the grid is too narrow for the column rule between the two team-mates' bands; they are still
// kept numH / 3 cells apart whenever a cell of the second one's band allows it.
TEST_F(FormationRulesTest, CornerTeamMatesKeepTheirDistanceWhenOnlyTheColumnRuleCannotHold) {
    int apart = 0, needlesslyClose = 0;
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d;
        PlayerPosForCornor f(d, 2, 0, true, 1);
        ASSERT_EQ(f.friendGrids.size(), 2u);
        const float side = d.camType == CamType::LEFT_CORNOR ? 1.0f : -1.0f;
        // With 20 rows this is about 6.67 cells.
        const float minDis = static_cast<float>(f.numH) / 3.0f;
        const PosGrid& a = *f.friendGrids[0];
        const PosGrid& b = *f.friendGrids[1];
        EXPECT_GE(std::abs(a.z - b.z), 4);
        if (FormationGenerator::getDis(a, b) >= minDis) {
            ++apart;
            continue;
        }
        // Either could have been placed first (the two are sorted afterwards): they are too close only
        // when, whichever stood in the first band, a cell of the second band kept the distance from it.
        auto inBand = [&](const PosGrid& c, float lo, float hi) {
            const float x = side * c.pos.x;
            // The side bounds are strict while the depth bounds include their ends.
            return c.pos.z >= 0.365f && c.pos.z <= 0.75f && lo < x && x < hi;
        };
        auto roomFor = [&](const PosGrid& first) {
            // Searches the whole grid for a cell in the second band that is at least 4 rows and
            // minDis away from the given first team-mate.
            return std::any_of(PlayerPosForCornor::grids.begin(), PlayerPosForCornor::grids.end(),
                               [&](const PosGrid& c) {
                                   return inBand(c, 0.1f, 0.5f) && std::abs(c.z - first.z) >= 4 &&
                                          FormationGenerator::getDis(c, first) >= minDis;
                               });
        };
        // Stays true only while every possible placing order had a better cell. One order without
        // room clears the pair. If neither order fits the bands it also stays true, so such a pair
        // fails the test as well.
        bool tooClose = true;
        for (const PosGrid* first : {&a, &b}) {
            const PosGrid& second = first == &a ? b : a;
            if (inBand(*first, -0.2f, 0.25f) && inBand(second, 0.1f, 0.5f))
                tooClose = tooClose && roomFor(*first);
        }
        needlesslyClose += tooClose;
    }
    EXPECT_EQ(needlesslyClose, 0);
    EXPECT_GT(apart, RUNS / 2);
}

TEST_F(FormationRulesTest, SideLineKickKeepsItsBallOnTheLineNearTheCorner) {
    for (int i = 0; i < 5 * RUNS; ++i) {
        KickLevelData d;
        PlayerPosForCornor f(d, 2, 4, false, 1);
        ASSERT_TRUE(d.camType == CamType::LEFT_SIDE_CORNOR || d.camType == CamType::RIGHT_SIDE_CORNOR);
        EXPECT_GE(std::abs(d.ballPos.x), 0.75f);
        EXPECT_LE(std::abs(d.ballPos.x), 0.9f);
        EXPECT_GE(d.ballPos.z, 0.15f);
        EXPECT_LE(d.ballPos.z, 0.7f);
        // The cell is in row 0 although the ball itself lies at a depth of 0.15 or more: the grid
        // cell stands for the corner, not for the ball's place on the line.
        EXPECT_EQ(f.bGrid->z, 0);
        // Placed from the corner, yet nobody on top of the kicker out on the line.
        for (const engine::Vector3& p : d.enemeys)
            EXPECT_GT(std::hypot(p.x - d.ballPos.x, p.z - d.ballPos.z), 0.09f);
    }
}

TEST_F(FormationRulesTest, CornerWithoutPlayersSetsOnlyCameraAndBall) {
    KickLevelData d;
    // A camera that is wrong for a corner, set first to show that the constructor replaces it even
    // when it has nobody to place.
    d.camType = CamType::FORWARD;
    PlayerPosForCornor f(d, 0, 0, true, 1);
    EXPECT_TRUE(d.isCornorCam());
    EXPECT_TRUE(d.friends.empty());
    EXPECT_TRUE(d.enemeys.empty());
}

TEST_F(FormationRulesTest, PassDepthGrowsWithDifficultyAndEasyPassesAreNotBlocked) {
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData hard;
        // The last argument is the difficulty: 3 keeps the ball at a depth of 0.7 to 0.85, while 1
        // lets it come as near as 0.6.
        PlayerPosForPass f3(2, 4, hard, 3);
        EXPECT_GE(hard.ballPos.z, 0.7f);
        EXPECT_LE(hard.ballPos.z, 0.85f);
        KickLevelData easy;
        PlayerPosForPass f1(1, 3, easy, 1);
        EXPECT_GE(easy.ballPos.z, 0.6f);
        ASSERT_EQ(easy.friends.size(), 1u);
        EXPECT_GE(easy.friends[0].z, 0.32f - 1e-6f);
        EXPECT_LE(easy.friends[0].z, 0.4f + 1e-6f);
        // The first defender stands near the ball, within the pass's angle.
        ASSERT_FALSE(f1.enemeyGrids.empty());
        EXPECT_LE(FormationGenerator::getDis(*f1.enemeyGrids[0], *f1.bGrid), 8.0f);
        // Team-mates in a hard pass are no deeper than the ball's row and more than 6 columns to
        // its side, so the pass always goes across.
        for (const PosGrid* m : f3.friendGrids) {
            EXPECT_LE(m->z, f3.bGrid->z);
            EXPECT_GT(std::abs(m->x - f3.bGrid->x), 6);
        }
    }
}

TEST_F(FormationRulesTest, SidePassMarksEveryTeamMateAndKeepsALastDefender) {
    for (int i = 0; i < RUNS; ++i) {
        KickLevelData d = withCamera(i % 2 ? CamType::LEFT_SIDE_PASS : CamType::RIGHT_SIDE_PASS);
        PlayerPosForSidePass beginner(2, 2, d, 1, true);
        EXPECT_EQ(d.friends.size(), 2u);
        EXPECT_EQ(d.enemeys.size(), 3u);  // two markers and the last defender, above the two asked
        const bool left = d.camType == CamType::LEFT_SIDE_PASS;
        EXPECT_TRUE(left ? d.ballPos.x < -0.45f && d.ballPos.x > -0.7f
                         : d.ballPos.x > 0.45f && d.ballPos.x < 0.7f);

        // The last defender is drawn near the ball's column, never onto the ball.
        ASSERT_EQ(beginner.enemeyGrids.size(), 3u);
        // Index 2 is the last defender, because the two markers are placed before him.
        EXPECT_GE(FormationGenerator::getDis(*beginner.enemeyGrids[2], *beginner.bGrid), 5.0f);

        KickLevelData dart = withCamera(CamType::LEFT_SIDE_PASS);
        // Asks for no players at all and still gets one defender: with no team-mate to mark, the
        // last defender remains.
        PlayerPosForSidePass drop(0, 0, dart, 1, false);
        EXPECT_EQ(dart.enemeys.size(), 1u);
    }
}

}  // namespace
