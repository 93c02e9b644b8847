#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/BallTemplate.h"
#include "core/MovePredict.h"
#include "engine/core/Time.h"
#include "support/KickSceneFixture.h"

using engine::Vector3;

namespace {

// The shot launch's full-power impulse (N·s) and its foot-skill ratios at level 0 and 100.
constexpr float kMaxForce = 0.165f;
constexpr float kWeakFoot = 0.98f;
constexpr float kBestFoot = 1.117f;

class ShotFlight : public KickSceneTest {
protected:
    // Where the ball's centre first crosses the goal line, between two physics positions.
    std::optional<Vector3> runToGoalLine(int maxFrames = 120) {
        Vector3 before = body->position();
        for (int i = 0; i < maxFrames; ++i) {
            world.step();
            Vector3 now = body->position();
            if (before.z < 40 && now.z >= 40)
                return before + (now - before) * ((40 - before.z) / (now.z - before.z));
            before = now;
        }
        return std::nullopt;
    }
};

// The time the prediction gives for reaching the goal line: its spin term bends the travel along z too.
float predictedTimeToLine(Vector3 p, Vector3 v, float az) {
    float dz = 40 - p.z;
    if (std::fabs(az) < 1e-6f) return dz / v.z;
    return (-v.z + std::sqrt(v.z * v.z + 2 * az * dz)) / az;
}

TEST_F(ShotFlight, CurledShotCrossesTheGoalLineWhereThePredictionSaidAtLaunch) {
    // A curler from 23 m out on the left, bending about 3 m back into the goal.
    shoot({-9, BallTemplate::radius, 17}, {4, 6.6f, 25.2f}, {7, 14, 0});
    ball->spinRatio = 0.9f;
    world.step();  // the launch frame: the flight step publishes the spin's pull
    ASSERT_GT(ball->velDeltaBySpin.x, 3.0f);
    Vector3 p = body->position(), v = body->velocity();
    float t = predictedTimeToLine(p, v, ball->velDeltaBySpin.z);
    Vector3 predicted = ball->predict()->getEstBallPos(*body, t, true);
    ASSERT_NEAR(predicted.z, 40.0f, 1e-3f);

    std::optional<Vector3> crossed = runToGoalLine();
    ASSERT_TRUE(crossed);
    EXPECT_GT(crossed->x - p.x, 2.5f);  // it did curl
    EXPECT_NEAR(crossed->x, predicted.x, 0.03f);
    // The physics world applies gravity once per step, the flight model its extra gravity once per
    // frame: stepped like that the ball runs g·step·t/2 below the smooth parabola the prediction draws.
    float stepLag =
        (9.81f * engine::Time::fixedDeltaTime() - BallFlight::DEFAULT_EXTRA_GRAVITY / 60.0f) * t / 2;
    EXPECT_NEAR(crossed->y, predicted.y - stepLag, 0.03f);
    world.runFrames(5);
    EXPECT_TRUE(session->isWin());
}

TEST_F(ShotFlight, FullPowerShotFrom25MetresReachesTheGoalAt25To30MetresASecond) {
    // Struck a little under the centre, the better foot a little flatter, so both dip under the bar.
    struct Strike {
        float foot;
        Vector3 direction;  // the launch's impulse direction, about 1 long as the touch lifts it
    };
    for (Strike s : {Strike{kWeakFoot, {0, 0.275f, 0.974f}}, Strike{kBestFoot, {0, 0.2f, 0.99f}}}) {
        SCOPED_TRACE(s.foot);
        session->revive();
        Vector3 launch = s.direction * (kMaxForce * s.foot / BallTemplate::mass);
        shoot({0, BallTemplate::radius, 15}, launch);
        Vector3 before = body->velocity();
        std::optional<Vector3> crossed = runToGoalLine();
        ASSERT_TRUE(crossed);
        EXPECT_LT(crossed->y, 2.7f - BallTemplate::radius);
        float speed = body->velocity().magnitude();
        EXPECT_GE(speed, 25.0f);
        EXPECT_LE(speed, 30.0f);
        EXPECT_NEAR(speed, before.magnitude(), 1.5f);  // no air drag: only gravity trades height for pace
        world.runFrames(60);
    }
}

TEST_F(ShotFlight, BallBouncesOnGrassAsTheFlightPredictionExpectsAndRollsToRest) {
    // Dropped: each bounce keeps about the prediction's 0.6 of the fall and all of the pace along.
    body->setPosition({0, 2, 25});
    body->setVelocity({3, 0, 0});
    float lastFall = 0;
    int bounces = 0;
    for (int i = 0; i < 200 && bounces < 2; ++i) {
        float vy = body->velocity().y;
        world.step();
        if (vy < 0 && body->velocity().y > 0) {
            ++bounces;
            EXPECT_NEAR(body->velocity().y / -vy, MovePredict::DEFAULT_BOUNCE, 0.06f) << bounces;
            EXPECT_NEAR(body->velocity().x, 3.0f, 0.2f) << bounces;
        }
        lastFall = vy;
    }
    EXPECT_EQ(bounces, 2);
    EXPECT_LT(lastFall, 0.1f);

    // Rolled along the grass it slows by its own rule and stops, one radius up: the height every
    // prediction takes for a ball on the ground.
    body->setPosition({0, BallTemplate::radius, 0});
    body->setVelocity({0, 0, 6});
    body->setAngularVelocity({18, 0, 0});
    ASSERT_TRUE(runUntil([&] { return body->velocity().magnitude() < 0.05f; }, 900));
    EXPECT_GT(body->position().z, 8.0f);
    EXPECT_LT(body->position().z, 20.0f);
    world.runFrames(60);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(body->position().y, ball->ballRadius(), 0.01f);
    EXPECT_NEAR(body->position().y, ball->predict()->estPosOfdot5.y, 0.01f);
}

}  // namespace
