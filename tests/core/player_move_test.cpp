/*
 * Checks how the move component turns a player, sets his speed and reports arrival, mostly one
 * call at a time. The fixture steps once so that the body has started and the frame time is set,
 * then the tests write the speed, rotation or velocity they need and call without stepping, so
 * each result is the arithmetic of single frames. A moveUpdate() that has not arrived turns the
 * body first, takes the speed from the new facing and writes the rigidbody's velocity. Only the
 * run to a target lets physics carry the body along.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerBodyFixture.h"
#include "engine/math/Mathf.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

class PlayerMoveTest : public PlayerBodyTest {
protected:
    void SetUp() override {
        PlayerBodyTest::SetUp();
        b = makePlayer("p");
        steps(1);  // started, and the frame time is 1/60
        // Clears what the first step left, since moveUpdate() behaves differently for a body at
        // rest and one in motion.
        b.rig->setVelocity(Vector3::zero);
    }
    Vector3 forward() const { return b.root->transform()->forward(); }
    // A point dis metres away at yaw degrees from +z.
    static Vector3 at(float yaw, float dis) { return Quaternion::Euler(0, yaw, 0) * Vector3{0, 0, dis}; }

    Body b;
};

TEST(FacingSpeedFactor, FullWithinSixtyDegreesThenFallsToZeroFacingAway) {
    struct Row {
        float cosine, factor;
    };
    // The rows follow ((1 + cosine) / 1.5) cubed, held at 1. A cosine of 0.2 gives 0.8 cubed =
    // 0.512, and 0.5, which is 60 degrees, is where the cap begins.
    const Row rows[] = {{1, 1}, {0.5f, 1}, {0.2f, 0.512f}, {0, 0.296296f}, {-0.5f, 0.037037f}, {-1, 0}};
    for (const Row& r : rows)
        EXPECT_NEAR(facingSpeedFactor(r.cosine), r.factor, 1e-5f) << "cosine " << r.cosine;
}

// One step toward a far target from 5 m/s: the facing after the turn of at most 10 degrees sets the
// speed, which drops to it at once.
TEST_F(PlayerMoveTest, TurnCutsTheSpeedToTheFactorOfTheNewFacing) {
    struct Row {
        float targetYaw;
        float turned;  // degrees this step
        float speed;   // m/s after it
    };
    // The angle is what remains after the 10 degree turn: 80 for a target at 90, and 170 for one
    // at 180. A target at 70 leaves 60, where the factor is still 1.
    const float f80 = std::pow((1 + std::cos(80 * engine::Mathf::Deg2Rad)) / 1.5f, 3.0f);
    const float f170 = std::pow((1 + std::cos(170 * engine::Mathf::Deg2Rad)) / 1.5f, 3.0f);
    const Row rows[] = {{0, 0, 5}, {70, 10, 5}, {90, 10, 5 * f80}, {180, 10, 5 * f170}, {-90, 10, 5 * f80}};
    for (const Row& r : rows) {
        // Each row starts from the same facing and speed, because the call changes both.
        b.root->transform()->setRotation(Quaternion::identity);
        b.move->currentSpd = 5;
        EXPECT_FALSE(b.move->moveUpdate(at(r.targetYaw, 20)));
        EXPECT_NEAR(Vector3::Angle(Vector3::forward, forward()), r.turned, 1e-3f) << "yaw " << r.targetYaw;
        EXPECT_NEAR(b.move->currentSpd, r.speed, 1e-4f) << "yaw " << r.targetYaw;
        // He runs where he faces, not where he goes.
        EXPECT_TRUE(Vector3::Approximately(b.rig->velocity(), forward() * r.speed, 1e-4f));
    }
}

TEST_F(PlayerMoveTest, SpeedBuildsUpAtFifteenMetresPerSecondSquared) {
    struct Row {
        int frames;
        float speed;
    };
    // 15 x 1/60 adds 0.25 m/s a call: 19 calls give 4.75, the twentieth reaches 5, and further
    // calls stay there. No step is run, so the target stays 30 m away throughout.
    const Row rows[] = {{1, 0.25f}, {4, 1}, {19, 4.75f}, {20, 5}, {30, 5}};
    for (const Row& r : rows) {
        b.move->currentSpd = 0;
        for (int i = 0; i < r.frames; ++i)
            b.move->moveUpdate({0, 0, 30});
        EXPECT_NEAR(b.move->currentSpd, r.speed, 1e-4f) << r.frames << " frames";
    }
}

TEST_F(PlayerMoveTest, NearTargetSlowsOnlyWithPreDecelerate) {
    b.move->currentSpd = 5;
    // 0.8 m is well beyond the arrival distance, so neither call arrives; braking shows at once as
    // 4 m/s instead of 5.
    EXPECT_FALSE(b.move->moveUpdate({0, 0, 0.8f}, 5, 0, ArriveMoveEnum::PRE_DECELERATE));
    EXPECT_NEAR(b.move->currentSpd, 4, 1e-4f);
    b.move->currentSpd = 5;
    EXPECT_FALSE(b.move->moveUpdate({0, 0, 0.8f}, 5, 0, ArriveMoveEnum::IMMDIATELY_STOP));
    EXPECT_NEAR(b.move->currentSpd, 5, 1e-4f);
}

TEST_F(PlayerMoveTest, ArrivalWithinTwoFramesStopsOrSlowsTheBody) {
    b.rig->setVelocity({4, -2, 4});
    // Two frames at 5 m/s cover 5 x 2 / 60 = 0.167 m, so 0.15 m counts as arrived. The fall of -2
    // is kept so that stopping does not hold him in the air.
    EXPECT_TRUE(b.move->moveUpdate({0, 0, 0.15f}));
    EXPECT_TRUE(Vector3::Approximately(b.rig->velocity(), {0, -2, 0}, 1e-4f));

    b.rig->setVelocity({4, -2, 4});
    // Arriving with deceleration takes a twentieth off the ground speed, 4 to 3.8, instead of
    // clearing it.
    EXPECT_TRUE(b.move->moveUpdate({0, 0, 0.15f}, 5, 0, ArriveMoveEnum::PRE_DECELERATE));
    EXPECT_TRUE(Vector3::Approximately(b.rig->velocity(), {3.8f, -2, 3.8f}, 1e-4f));

    // The target's height takes no part: a ball on the grass is reached all the same.
    b.rig->setVelocity(Vector3::zero);
    // Counted with its height the target would be 0.52 m away, too far to arrive.
    EXPECT_TRUE(b.move->moveUpdate({0, 0.5f, 0.15f}));
}

TEST_F(PlayerMoveTest, KeepingDistanceArrivesAtOnceAndTurnsOnlyNearlyAtRest) {
    // The target is 2 m away and 3 are to be kept, so he is there already; at rest he still turns
    // toward it by one step of 10 degrees.
    EXPECT_TRUE(b.move->moveUpdate(at(90, 2), 5, 3));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, forward()), 10, 1e-3f);

    b.root->transform()->setRotation(Quaternion::identity);
    // At 2 m/s the same call arrives without turning him.
    b.rig->setVelocity({0, 0, 2});
    EXPECT_TRUE(b.move->moveUpdate(at(90, 2), 5, 3));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, forward()), 0, 1e-3f);

    // Farther than the distance kept: he runs to the point that far short of the target.
    b.move->currentSpd = 0;
    // The point to reach is 4 - 3 = 1 m ahead. With the target at 3.1 m it is 0.1 m ahead, inside
    // the 0.167 m of two frames.
    EXPECT_FALSE(b.move->moveUpdate({0, 0, 4}, 5, 3));
    EXPECT_TRUE(b.move->moveUpdate({0, 0, 3.1f}, 5, 3));
}

TEST_F(PlayerMoveTest, IgnoringRotationRunsStraightToTheTargetWithoutTurning) {
    b.move->currentSpd = 5;
    b.rig->setVelocity({0, -3, 0});
    EXPECT_FALSE(b.move->moveUpdate(at(90, 10), 5, 0, ArriveMoveEnum::IMMDIATELY_STOP, true));
    EXPECT_TRUE(Vector3::Approximately(forward(), Vector3::forward, 1e-5f));
    // He moves sideways at the full 5 m/s, as the facing factor for 90 degrees is not applied. The
    // fall of -3 is replaced too, because the whole velocity is written.
    EXPECT_TRUE(Vector3::Approximately(b.rig->velocity(), {5, 0, 0}, 1e-4f));
}

TEST_F(PlayerMoveTest, RunsToATargetAndStopsThere) {
    auto* hook = b.root->addComponent<FrameHook>();
    bool arrived = false;
    // Hooks itself again until it arrives, since the hook runs a callback once. Capturing by
    // reference works because every step is taken inside this test.
    std::function<void()> run = [&] {
        arrived = b.move->moveUpdate({4, 0, 6});
        if (!arrived) hook->onUpdate = run;
    };
    hook->onUpdate = run;
    ASSERT_GT(stepUntil([&] { return arrived; }, 300), 0);
    steps(1);
    Vector3 pos = b.root->transform()->position();
    // The tolerance leaves room for stopping up to 0.167 m short.
    EXPECT_NEAR(pos.x, 4, 0.2f);
    EXPECT_NEAR(pos.z, 6, 0.2f);
    Vector3 v = b.rig->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.z), 0, 0.2f);
}

TEST_F(PlayerMoveTest, TurnsTowardADirectionOrAPoint) {
    // Only the ground part, +x, counts. It is 90 degrees away, so the turn is cut to the 30
    // allowed.
    b.move->rotateToDirection({1, 5, 0}, 30);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, forward()), 30, 1e-3f);
    b.move->rotateToDirection({0, 1, 0}, 30);  // no ground-plane part: nothing
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, forward()), 30, 1e-3f);

    b.move->rotateTo({-5, 0, 0}, 0);  // at once
    EXPECT_TRUE(Vector3::Approximately(forward(), Vector3::left, 1e-4f));
    // A point straight above has no direction on the ground, so even an immediate turn leaves him
    // as he was.
    b.move->rotateTo(b.root->transform()->position() + Vector3{0, 2, 0}, 0);
    EXPECT_TRUE(Vector3::Approximately(forward(), Vector3::left, 1e-4f));

    b.move->rotateToDirectionLerp({0, 0, 1}, 30);  // 30 x 1/60: half-way
    EXPECT_NEAR(Vector3::Angle(Vector3::left, forward()), 45, 1);
}

}  // namespace
