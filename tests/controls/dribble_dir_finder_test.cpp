// The dribble direction finder on small worlds of a carrier, the ball and a few capsules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/ControlsFixture.h"
#include "controls/DribbleDirFinder.h"
#include "controls/DribbleDirFinderForEnemey.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

namespace {

float yawOf(Vector3 dir, Vector3 from) {
    return Vector3::SignedAngle(from, dir, Vector3::up);
}

class DirFinderTest : public ControlsTest {
protected:
    // A team-mate with the ball at his feet, 0.6 m ahead of him.
    APlayer* carrier(Vector3 at, float yaw, float ballHeight = BallTemplate::radius) {
        APlayer* p = addPlayer(Side::FRIEND, at, yaw);
        const Vector3 ahead = engine::Quaternion::Euler(0, yaw, 0) * Vector3::forward * 0.6f;
        placeBall({at.x + ahead.x, ballHeight, at.z + ahead.z});
        body->setKinematic(true);
        return p;
    }
    std::vector<Vector3> find(DribbleDirFinder& finder, APlayer* p, Vector3 pre = Vector3::zero) {
        world.step();  // the capsules are in the physics world
        return finder.find(*p->transform(), GameConfig::doorPos, session->enemeysAndKeeper, 5, 90, pre);
    }
};

TEST_F(DirFinderTest, TheFanSpansHalfTurnsEitherSideAndTheFirstFreeDirectionIsNearestTheReference) {
    APlayer* p = carrier({6, 0, 15}, 20);
    DribbleDirFinder finder;
    const std::vector<Vector3> dirs = find(finder, p);
    const float expected[] = {90, 77.3f, 61.9f, 43.6f, 22.6f, 0, -22.6f, -43.6f, -61.9f, -77.3f, -90};
    ASSERT_EQ(finder.allDirs.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(yawOf(finder.allDirs[i], Vector3::forward), expected[i], 0.05f) << i;
        EXPECT_NEAR(finder.allDirs[i].magnitude(), 1, 1e-5f);
    }
    ASSERT_EQ(dirs.size(), 11u);  // nothing in the way
    // With no previous direction the reference is the 0.9 blend of the way to goal and his facing.
    const Vector3 F = p->transform()->forward();
    const Vector3 refer = finder.toDoorDir + (F - finder.toDoorDir) * 0.9f;
    for (Vector3 d : finder.allDirs)
        EXPECT_LE(Vector3::Angle(dirs[0], refer), Vector3::Angle(d, refer) + 1e-4f);
}

TEST_F(DirFinderTest, APreviousDirectionLeansTheReferenceTowardsGoal) {
    APlayer* p = carrier({0, 0, 15}, 0);
    DribbleDirFinder finder;
    // (0.85, 0, 0.15) lies 80 degrees right of forward: the 77.3 candidate.
    const std::vector<Vector3> dirs = find(finder, p, {1, 0, 0});
    EXPECT_NEAR(yawOf(dirs[0], Vector3::forward), 77.3f, 0.05f);
}

TEST_F(DirFinderTest, EqualAnglesKeepFanOrderRightFirst) {
    APlayer* p = carrier({0, 0, 15}, 0);
    DribbleDirFinder finder;
    const std::vector<Vector3> dirs = find(finder, p);
    ASSERT_GE(dirs.size(), 3u);
    EXPECT_NEAR(yawOf(dirs[0], Vector3::forward), 0, 1e-3f);
    EXPECT_NEAR(yawOf(dirs[1], Vector3::forward), 22.6f, 0.05f);
    EXPECT_NEAR(yawOf(dirs[2], Vector3::forward), -22.6f, 0.05f);
}

TEST_F(DirFinderTest, ObstaclesCloseTheWaysTheyStandIn) {
    // An opponent 3 m out on his right front diagonal, a keeper 3.5 m ahead on his left diagonal.
    APlayer* p = carrier({0, 0, 15}, 0);
    const Vector3 right = engine::Quaternion::Euler(0, 43.6f, 0) * Vector3::forward;
    const Vector3 left = engine::Quaternion::Euler(0, -61.9f, 0) * Vector3::forward;
    addPlayer(Side::ENEMEY, Vector3{0, 0, 15} + right * 3);
    addPlayer(Side::KEEPER, Vector3{0, 0, 15} + left * 3.5f);
    DribbleDirFinder finder;
    const std::vector<Vector3> dirs = find(finder, p);
    for (Vector3 d : dirs) {
        EXPECT_GT(Vector3::Angle(d, right), 10) << yawOf(d, Vector3::forward);
        EXPECT_GT(Vector3::Angle(d, left), 10) << yawOf(d, Vector3::forward);
    }
    EXPECT_FALSE(dirs.empty());
}

TEST_F(DirFinderTest, NoDirectionEndsWithinAMetreOfTheGoalLine) {
    // The ball a step behind him, so that only his own run meets the line.
    APlayer* p = addPlayer(Side::FRIEND, {12, 0, 34.5f}, 0);
    placeBall({12, BallTemplate::radius, 33.5f});
    DribbleDirFinder finder;
    const std::vector<Vector3> dirs = find(finder, p);
    ASSERT_FALSE(dirs.empty());
    for (Vector3 d : dirs)
        EXPECT_LT(34.5f + 5 * d.z, 39) << yawOf(d, Vector3::forward);
    EXPECT_EQ(dirs.size(), 8u);  // all but 0 and ±22.6
}

TEST_F(DirFinderTest, AHighBallKeepsHimToDirectionsHeFaces) {
    struct Case {
        float height;
        float maxAngle;
    };
    for (Case c : {Case{1.2f, 90}, Case{0.7f, 135}, Case{0.3f, 180}}) {
        APlayer* p = carrier({0, 0, 15}, 90, c.height);
        DribbleDirFinder finder;
        for (Vector3 d : find(finder, p))
            EXPECT_LE(Vector3::Angle(d, p->transform()->forward()), c.maxAngle + 1e-3f) << c.height;
        engine::destroy(p->gameObject());
        session->teamMates.clear();
    }
}

TEST_F(DirFinderTest, AnOpponentsFanFollowsHisFacingAndOnlyTeamMatesBlockIt) {
    APlayer* p = addPlayer(Side::ENEMEY, {3, 0, 20}, 180);
    placeBall({3, BallTemplate::radius, 19.4f});
    // A team-mate 1.1 m off his straight-ahead line (caught by the 1 m capsule only), an opponent
    // right across his left-hand way.
    addPlayer(Side::FRIEND, {4.1f, 0, 16});
    addPlayer(Side::ENEMEY, {-1, 0, 20});
    DribbleDirFinderForEnemey finder;
    world.step();
    const std::vector<Vector3> dirs = finder.find(*p->transform(), GameConfig::doorPos, session->teamMates, 5,
                                                  90, p->transform()->forward());
    EXPECT_NEAR(yawOf(finder.allDirs[5], Vector3::back), 0, 1e-3f);
    bool straight = false, towardsOpponent = false;
    for (Vector3 d : dirs) {
        straight |= Vector3::Angle(d, Vector3::back) < 1;
        towardsOpponent |= Vector3::Angle(d, Vector3::left) < 1;
    }
    EXPECT_FALSE(straight);
    EXPECT_TRUE(towardsOpponent);
    // Best first: nearest his facing.
    EXPECT_NEAR(Vector3::Angle(dirs[0], Vector3::back), 22.6f, 0.05f);
}

TEST_F(DirFinderTest, InTheSmallBoxNothingLeadsBackTowardsTheHalfway) {
    APlayer* p = addPlayer(Side::ENEMEY, {2, 0, 37}, 180);
    placeBall({2, BallTemplate::radius, 36.4f});
    DribbleDirFinderForEnemey finder;
    world.step();
    const std::vector<Vector3> dirs = finder.find(*p->transform(), GameConfig::doorPos, session->teamMates, 5,
                                                  90, p->transform()->forward());
    ASSERT_FALSE(dirs.empty());
    for (Vector3 d : dirs)
        EXPECT_GE(Vector3::Angle(d, Vector3::back), 80 - 1e-3f);
}

TEST_F(DirFinderTest, WhenEverythingIsBlockedTheAxesThatStayInViewAreLeft) {
    // On the goal line every candidate ends within a metre of it.
    APlayer* p = carrier({0, 0, 39.2f}, 0);
    DribbleDirFinder finder;
    std::vector<Vector3> dirs = find(finder, p);
    const std::vector<Vector3> axes = {Vector3::left, Vector3::right, Vector3::back};
    EXPECT_EQ(dirs, axes);
    // A view that shows nothing around him leaves only back.
    cam->setBounds(-1, 1, 39);
    dirs = finder.find(*p->transform(), GameConfig::doorPos, session->enemeysAndKeeper, 5, 90, Vector3::zero);
    EXPECT_EQ(dirs, std::vector<Vector3>{Vector3::back});
}

TEST_F(DirFinderTest, OnACornerCameraTheFanTurnsBackNearTheGoalLine) {
    cam->cornor = true;
    struct Case {
        float ballZ;
        float centreYawFromForward;
    };
    for (Case c : {Case{36, 180}, Case{20, 0.7f * 90}}) {
        APlayer* p = addPlayer(Side::FRIEND, {10, 0, c.ballZ - 0.6f}, 90);  // facing +x
        placeBall({10, BallTemplate::radius, c.ballZ});
        DribbleDirFinder finder;
        find(finder, p);
        // Before the first shot the far fan leans 0.7 of the way to his facing (the blend, not a turn).
        const Vector3 centre = c.ballZ < 30 ? Vector3{0.7f, 0, 0.3f}.normalized() : Vector3::back;
        EXPECT_TRUE(Vector3::Approximately(finder.allDirs[5], centre, 1e-4f)) << c.ballZ;
        engine::destroy(p->gameObject());
        session->teamMates.clear();
    }
}

}  // namespace
