/*
 * Gives MatchHelper positions, velocities and rotations with answers worked out by hand, from
 * pitch areas and ground geometry to fall times and the danger of a shot. Height is y, and the
 * goal line lies at z 40. Where a function needs a transform or a ball, a small World supplies it.
 * Layer numbers and ray casts go through PhysicsSeam, so the danger tests install their own
 * functions there and look at what was asked. Questions with no answer, such as a ray that misses
 * its plane, are expected to give zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"
#include "core/PhysicsSeam.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "support/FakeBallBody.h"

using engine::Quaternion;
using engine::Vector3;
using engine::World;

namespace {

// Compares axis by axis, so a failure shows which one is off, and leaves room for float rounding.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MatchHelperAreas, PenaltyAreasAndPitchEdgesIncludeTheirBounds) {
    struct Case {
        Vector3 pos;
        bool penalty;
        bool small;
        bool out;
    };
    // Values on both sides of an edge fix each limit. The penalty area starts at z 25 and reaches
    // x 15, the small one starts at z 35 and reaches x 9, and both include those bounds. The side
    // line at 24.45 already counts as out. Neither area ends at the goal line, so z 41 is in both
    // and out of the pitch as well.
    const Case cases[] = {
        {{0, 5, 30}, true, false, false},  // height ignored
        {{15, 0, 25}, true, false, false},      {{15.01f, 0, 30}, false, false, false},
        {{0, 0, 24.99f}, false, false, false},  {{0, 0, 41}, true, true, true},
        {{9, 0, 35}, true, true, false},        {{9.01f, 0, 35}, true, false, false},
        {{0, 0, 34.99f}, true, false, false},   {{24.44f, 0, 0}, false, false, false},
        {{24.45f, 0, 0}, false, false, true},   {{-24.45f, 0, 0}, false, false, true},
        {{0, 0, 40.01f}, true, true, true},  // beyond the goal line, whatever x
        {{100, 0, 40.01f}, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchHelper::isInPenaltyArea(c.pos), c.penalty) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(MatchHelper::isInSmallPenaltyArea(c.pos), c.small) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(MatchHelper::isOutOfPitch(c.pos), c.out) << c.pos.x << "," << c.pos.z;
    }
}

TEST(MatchHelperGeometry, NearestPointOfASegmentInTheGroundPlane) {
    // Both ends share x and z, so the segment has no length on the ground. The first end comes
    // back whole, with its y of 2, while the cases below return y 0.
    EXPECT_EQ(MatchHelper::findCrossPoint({5, 1, 5}, {1, 2, 3}, {1, 7, 3}), (Vector3{1, 2, 3}));
    // Past an end the result is held to that end: x 20 gives 10, and x -5 in the next case gives
    // 0.
    EXPECT_EQ(MatchHelper::findCrossPoint({20, 3, 0}, {0, 1, 0}, {10, 1, 0}), (Vector3{10, 0, 0}));
    EXPECT_EQ(MatchHelper::findCrossPoint({-5, 3, 0}, {0, 1, 0}, {10, 1, 0}), (Vector3{0, 0, 0}));
    expectNear(MatchHelper::findCrossPoint({4, 3, 2}, {0, 1, 0}, {10, 1, 0}), {4, 0, 0});
}

TEST(MatchHelperGeometry, RayMeetsPlaneOnlyInFront) {
    Vector3 goalLine{0, 0, 40};
    Vector3 back{0, 0, -1};
    // The direction need not have unit length: from z 30 with a z part of 2, five times the
    // direction reaches the plane at 40.
    expectNear(MatchHelper::getCollidePlanelPoint({1, 1, 30}, {0, 0, 2}, goalLine, back), {1, 1, 40});
    expectNear(MatchHelper::getCollidePlanelPoint({0, 0, 30}, {1, 0, 1}, goalLine, back), {10, 0, 40});
    // Parallel to the plane, pointing away from it, or no direction at all: each counts as no hit
    // and gives zero.
    EXPECT_EQ(MatchHelper::getCollidePlanelPoint({1, 1, 30}, {1, 0, 0}, goalLine, back), Vector3::zero);
    EXPECT_EQ(MatchHelper::getCollidePlanelPoint({1, 1, 30}, {0, 0, -1}, goalLine, back), Vector3::zero);
    EXPECT_EQ(MatchHelper::getCollidePlanelPoint({1, 1, 30}, Vector3::zero, goalLine, back), Vector3::zero);
}

TEST(MatchHelperGeometry, DiveMirrorIsOneOnlyForATargetOnTheLeft) {
    World world;
    engine::Transform* keeper = world.createObject("keeper")->transform();
    keeper->setPosition({0, 0, 39});
    // The keeper is not turned, so a target at x -2 is on his left. One with no sideways offset
    // shares the -1 of the right side.
    EXPECT_EQ(MatchHelper::getScale({-2, 1, 39}, *keeper), 1.0f);
    EXPECT_EQ(MatchHelper::getScale({2, 1, 39}, *keeper), -1.0f);
    EXPECT_EQ(MatchHelper::getScale({0, 1, 45}, *keeper), -1.0f);  // straight ahead
}

TEST(MatchHelperGeometry, StandingUpRemovesRollAndRaisesABodyLyingFaceUp) {
    World world;
    engine::Transform* body = world.createObject("body")->transform();
    body->setEulerAngles({10, 30, 20});
    MatchHelper::standStrightUp(*body);
    expectNear(body->eulerAngles(), {10, 30, 0}, 1e-3f);

    body->setEulerAngles({-80, 90, 0});  // forward 10 degrees off the sky
    // Read before the call, which turns the body. This old downward axis is 10 degrees off the
    // ground, so a body facing along it has an up.y of about cos 10 = 0.985, above the 0.9 asked
    // for below.
    Vector3 wasBack = -body->up();
    MatchHelper::standStrightUp(*body);
    expectNear(body->forward(), wasBack.normalized());
    EXPECT_GT(body->up().y, 0.9f);
}

TEST(MatchHelperGeometry, PlayerNearIsStrictAndSkipsTheGone) {
    World world;
    engine::Transform* me = world.createObject("me")->transform();
    engine::GameObject* near = world.createObject("near");
    near->transform()->setPosition({0, 0, 2});
    // The destroyed player comes first, so the search has to step over its empty Ref to find the
    // one that is near.
    std::vector<engine::Ref<engine::GameObject>> players{world.createObject("gone"), near};
    engine::destroy(players[0].get());
    world.step();
    // The player stands exactly 2 away: a limit of 2.01 takes him in, a limit of 2 does not.
    EXPECT_TRUE(MatchHelper::isPlayerNear(*me, players, 2.01f));
    EXPECT_FALSE(MatchHelper::isPlayerNear(*me, players, 2.0f));
}

TEST(MatchHelperDropTime, RootsOfTheFall) {
    struct Case {
        float y;
        float y0;
        float vy;
        float g;
        bool useMax;
        float expected;
    };
    // Of the two times at which the ball is at height y, useMax picks the later. Thrown from 1 at
    // speed 5 they are 0 and 2 * 5 / 9.81 = 1.019368. From 0 at speed 4 under -8 both fall on 4 /
    // 8 = 0.5. Dropped from 2 it takes sqrt(4 / 9.81) = 0.638551.
    const Case cases[] = {
        {1, 1, 5, -9.81f, true, 1.019368f},  // thrown up, back at its height
        {1, 1, 5, -9.81f, false, 0.0f},
        {10, 1, 5, -9.81f, true, 0.0f},  // never that high
        {1, 0, 4, -8, true, 0.5f},       // touches the height at its peak
        {0, 2, 0, -9.81f, true, 0.638551f},
        {1, 1, 5, 0.0f, true, 0.0f},  // no gravity: never, not a division by zero
        {3, 1, 0, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        float t = MatchHelper::getDropTime(c.y, {0, c.y0, 0}, {0, c.vy, 0}, c.g, c.useMax);
        EXPECT_NEAR(t, c.expected, 1e-5f) << c.y << " from " << c.y0 << " at " << c.vy << " g " << c.g;
    }
}

class MatchHelperBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.createObject("ball");
        body = go->addComponent<FakeBallBody>();
        // No test of this fixture runs a frame, so fatalShoot has to work from what shoot() has
        // just written to the body.
        predict = go->addComponent<MovePredict>();
    }
    void shoot(Vector3 pos, Vector3 vel) {
        body->setPosition(pos);
        body->setVelocity(vel);
    }

    World world;
    FakeBallBody* body = nullptr;
    MovePredict* predict = nullptr;
};

TEST_F(MatchHelperBallTest, FatalShootGrowsTowardThePostLines) {
    struct Case {
        Vector3 pos;
        Vector3 vel;
        float expected;
    };
    // Danger is 1 on a post's line and falls evenly to 0 at distance r. From z 30 at 40 the line
    // is reached in 0.25 s, in which the ball drops 0.337, from 2.2 to 1.863. The last case then
    // gives 1 - 0.6 / 1.2815, about 0.532. The middle of the goal is 3.75 from either post, well
    // beyond r.
    const Case cases[] = {
        {{-3.75f, 1, 30}, {0, 0, -20}, 0.0f},    // rolling away
        {{-3.75f, 1, 30}, {0, 0, 0}, 0.0f},      // never reaches the line
        {{-3.75f, 2.2f, 30}, {0, 0, 40}, 1.0f},  // crosses on the left post's line
        {{3.75f, 2.2f, 30}, {0, 0, 40}, 1.0f},
        {{0, 2.2f, 30}, {0, 0, 40}, 0.0f},  // the middle of the goal
        // 0.6 m inside the left post at 1.863 m: r = 1.2 + 0.5 * 0.163
        {{-3.15f, 2.2f, 30}, {0, 0, 40}, 0.531757f},
    };
    for (const Case& c : cases) {
        shoot(c.pos, c.vel);
        float danger = MatchHelper::fatalShoot(*body, *predict);
        EXPECT_NEAR(danger, c.expected, 1e-4f) << c.pos.x << " vz " << c.vel.z;
    }
}

TEST_F(MatchHelperBallTest, DangerRayRunsAtGroundHeightAlongTheHorizontalVelocity) {
    // Only this one name has a number, so a mask of 1 << 12 proves that the right layer was asked
    // for.
    PhysicsSeam::setLayerLookup([](std::string_view name) { return name == "doorDangerTrigger" ? 12 : -1; });
    struct Seen {
        engine::Ray ray;
        float distance = 0;
        int mask = 0;
        int calls = 0;
    } seen;
    PhysicsSeam::setRaycast([&](const engine::Ray& ray, float distance, int mask) {
        // The new value is built from the old count before it replaces seen, so the calls keep
        // adding up.
        seen = {ray, distance, mask, seen.calls + 1};
        return true;
    });
    shoot({2, 1.5f, 20}, {3, 4, 4});
    EXPECT_TRUE(MatchHelper::isBallInDangerTrigger(*body->transform(), *body));
    // Height is dropped from both start and direction: y 1.5 becomes 0, and {3, 4, 4} becomes {3,
    // 0, 4}, whose length of 5 gives 0.6 and 0.8.
    expectNear(seen.ray.origin, {2, 0, 20});
    expectNear(seen.ray.direction(), {0.6f, 0, 0.8f});
    EXPECT_EQ(seen.distance, 35.0f);
    EXPECT_EQ(seen.mask, 1 << 12);

    // A ball going straight up points nowhere.
    shoot({2, 1.5f, 20}, {0, 4, 0});
    EXPECT_FALSE(MatchHelper::isBallInDangerTrigger(*body->transform(), *body));
    // Still the single call from the first shot: without a horizontal direction no ray is cast,
    // and this stub would have answered true.
    EXPECT_EQ(seen.calls, 1);
}

TEST_F(MatchHelperBallTest, UnknownDangerLayerHitsNothing) {
    int calls = 0;
    // Would report a hit if it were asked, so the false below can only come from giving up before
    // the cast.
    PhysicsSeam::setRaycast([&](const engine::Ray&, float, int) { return ++calls > 0; });
    shoot({0, 0, 20}, {0, 0, 10});
    EXPECT_FALSE(MatchHelper::isBallInDangerTrigger(*body->transform(), {0, 0, 1}, 10));
    EXPECT_EQ(calls, 0);
}

TEST(MatchHelperCamera, ViewportPointToGround) {
    struct FakeCamera {
        engine::Transform* t;
        Vector3 viewportToWorldPoint(Vector3 p) const { return {p.x * 10, 5, p.y * 10}; }
        engine::Transform* transform() const { return t; }
    };
    World world;
    FakeCamera cam{world.createObject("cam")->transform()};
    cam.t->setForward({0, -1, 1});
    // The view point becomes {5, 5, 5}. Looking down at 45 degrees, the 5 of height is lost over 5
    // of depth, which ends at z 10.
    expectNear(MatchHelper::viewPortToGroundPos(cam, {0.5f, 0.5f, 1}), {5, 0, 10});
    cam.t->setForward({0, 1, 1});  // looking up: no ground
    EXPECT_EQ(MatchHelper::viewPortToGroundPos(cam, {0.5f, 0.5f, 1}), Vector3::zero);
}

}  // namespace
