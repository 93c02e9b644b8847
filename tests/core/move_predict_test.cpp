/*
 * Checks where and when MovePredict expects a ball to come down, and where it will be a given time
 * ahead. Each test sets up a body, adds the predictor and runs at least one frame, because the
 * stored predictions are made in frames and not when the body is written. getEstBallPos is
 * different: it is asked directly and works from the body passed to it. A Ball is added where a
 * test concerns its spin or its gravity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/MovePredict.h"
#include "engine/core/World.h"
#include "support/FakeBallBody.h"

using engine::Vector3;
using engine::World;

namespace {

// The expected times rest on this pull: a ball at 0.175 lands after sqrt(2 * 0.175 / 10.791) =
// 0.180096 s, with or without a Ball beside the predictor.
constexpr float kModelGravity = -10.791f;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MovePredictTest : public ::testing::Test {
protected:
    // The ball's object; the predictor starts (and predicts once) on the first frame.
    MovePredict* makeBall(Vector3 pos, Vector3 vel, bool withBall = false) {
        engine::GameObject* go = world.createObject("ball");
        body = go->addComponent<FakeBallBody>();
        if (withBall) ball = go->addComponent<Ball>();
        body->setPosition(pos);
        body->setVelocity(vel);
        return go->addComponent<MovePredict>();
    }

    World world;
    FakeBallBody* body = nullptr;
    Ball* ball = nullptr;
};

TEST_F(MovePredictTest, BallAtRestReachesOnlyTheGround) {
    MovePredict* p = makeBall({2, 0.175f, 5}, Vector3::zero);
    world.step();
    const BallDropPoint* ground = p->getDropPoint(BallDropPointType::FIRST_GROUND);
    EXPECT_NEAR(ground->reachTime, 0.180096f, 1e-5f);
    expectNear(ground->pos, {2, 0, 5});
    // This is the speed after the bounce, hence upward: the ball arrives at 10.791 * 0.180096 =
    // 1.943 and keeps 0.6 of it. Rising and falling again at 1.166 takes 2 * 1.166 / 10.791 =
    // 0.2161 s, the second time below.
    expectNear(ground->reachVel, {0, 1.166047f, 0});
    // The time between the first bounce and the second.
    EXPECT_NEAR(p->getDropPoint(BallDropPointType::SECOND_GROUND)->reachTime, 0.216115f, 1e-5f);

    // Heights above a ball at rest: the time stays 0, yet pos is filled with the ball's x and z
    // and the height asked for.
    const std::pair<BallDropPointType, float> unreached[] = {{BallDropPointType::FIRST_HAND, 2.4f},
                                                             {BallDropPointType::FIRST_HEAD, 1.6f},
                                                             {BallDropPointType::DOOR, 3.0f}};
    for (auto [type, height] : unreached) {
        const BallDropPoint* dp = p->getDropPoint(type);
        EXPECT_EQ(dp->reachTime, 0) << static_cast<int>(type);
        expectNear(dp->pos, {2, height, 5});
    }

    // Unlike the three above, this record stays zero throughout; the rebound at 1.166 rises only
    // about 0.06.
    const BallDropPoint* never = p->getDropPoint(BallDropPointType::BOUNCE_HEAD);
    EXPECT_EQ(never->reachTime, 0);
    EXPECT_EQ(never->pos, Vector3::zero);
    EXPECT_EQ(never->reachVel, Vector3::zero);
    // A number with no record gives null instead of an empty record.
    EXPECT_EQ(p->getDropPoint(static_cast<BallDropPointType>(6)), nullptr);
}

TEST_F(MovePredictTest, RisingBallCrossesHeadHeightOnTheWayDownSlowedByDrag) {
    MovePredict* p = makeBall({0, 1, 0}, {0, 6, 10});
    world.step();
    const BallDropPoint* head = p->getDropPoint(BallDropPointType::FIRST_HEAD);
    // The ball passes 1.6 twice, and the later time counts: (6 + sqrt(36 - 12.949)) / 10.791.
    // Without drag z would be 10.0094 by then.
    EXPECT_NEAR(head->reachTime, 1.000938f, 1e-5f);
    expectNear(head->pos, {0, 1.6f, 9.999364f});
    // Records are rewritten in place.
    body->setVelocity({0, 0, 10});
    world.step();
    // A pointer taken once stays good and shows the newest prediction, here a head height no
    // longer reached.
    EXPECT_EQ(head, p->getDropPoint(BallDropPointType::FIRST_HEAD));
    EXPECT_EQ(head->reachTime, 0);
}

TEST_F(MovePredictTest, EstimateBouncesOnceThenRestsAndSpinBendsIt) {
    MovePredict* p = makeBall({0, 0.5f, 0}, {4, 0, 0}, true);
    world.step();
    // Written again after the frame, so that the estimates start from exactly these values and no
    // spin.
    body->setPosition({0, 0.5f, 0});
    body->setVelocity({4, 0, 0});
    ball->velDeltaBySpin = Vector3::zero;

    // Lands after 0.2454 s and rebounds with 0.36 of its arrival speed.
    expectNear(p->getEstBallPos(*body, 0.4f, false), {1.6f, 0.193463f, 0}, 1e-3f);
    // Later times, up to long after the ball has settled: y may not sink below 0.175, its height
    // at rest, while x runs on at the full 4 a second.
    for (float t : {0.6f, 1.0f, 3.0f}) {
        Vector3 est = p->getEstBallPos(*body, t, false);
        EXPECT_GE(est.y, 0.175f) << t;
        EXPECT_NEAR(est.x, 4 * t, 1e-5f) << t;
        EXPECT_EQ(est.z, 0) << t;
    }
    ball->velDeltaBySpin = {0, 0, 4};
    // Spin acts as a steady sideways acceleration, 0.5 * 4 * 0.5 * 0.5 = 0.5, and counts only when
    // the last argument is true.
    EXPECT_NEAR(p->getEstBallPos(*body, 0.5f, true).z, 0.5f, 1e-6f);
    EXPECT_EQ(p->getEstBallPos(*body, 0.5f, false).z, 0);
}

TEST_F(MovePredictTest, AheadEstimatesFollowTheBall) {
    MovePredict* p = makeBall({0, 0.175f, 10}, {0, 0, 10});
    world.step();
    // The digit in the name is tenths of a second: at speed 10 from z 10, 0.1 s ahead is 11 and
    // 0.5 s ahead is 15.
    EXPECT_NEAR(p->estPosOfdot1.z, 11, 1e-5f);
    EXPECT_NEAR(p->estPosOfdot3.z, 13, 1e-5f);
    EXPECT_NEAR(p->estPosOfdot5.z, 15, 1e-5f);
    EXPECT_FLOAT_EQ(p->estPosOfdot5.y, 0.175f);
}

TEST_F(MovePredictTest, PredictionBeforeTheFirstFlightStepUsesTheModelGravity) {
    MovePredict* p = makeBall({0, 2, 0}, Vector3::zero, true);
    world.step();
    // Predicted in the start and frame steps, before the ball's first late step.
    float fall = p->getDropPoint(BallDropPointType::FIRST_GROUND)->reachTime;
    // The 4 is twice the height of 2, from t = sqrt(2h / g), about 0.609 s.
    EXPECT_NEAR(fall, std::sqrt(4.0f / -kModelGravity), 1e-4f);

    BallDropPoint dp;
    // With no gravity the ball is not brought down, so the time must be 0 and the rest real
    // numbers, not the result of a division by zero.
    p->getDropPoint(1, {0, 2, 0}, {0, 1, 3}, 0.0f, dp, true);
    EXPECT_EQ(dp.reachTime, 0);
    EXPECT_FALSE(std::isnan(dp.pos.x) || std::isnan(dp.pos.z) || std::isnan(dp.reachVel.y));
}

TEST_F(MovePredictTest, NothingIsPredictedInAReplay) {
    for (int variant = 0; variant < 2; ++variant) {
        // Clears the mode left by the first variant, so the second proves that isReplay is enough
        // alone.
        KickSession::resetStatics();
        if (variant == 0)
            KickSession::mode = KickGameMode::REPLAY;
        else
            KickSession::isReplay = true;
        MovePredict* p = makeBall({0, 2, 0}, {1, 3, 10});
        // One frame is enough for a live ball to get its predictions, so zeros after two mean that
        // none were made.
        world.runFrames(2);
        EXPECT_FALSE(p->enabled()) << variant;
        EXPECT_EQ(p->estPosOfdot5, Vector3::zero) << variant;
        EXPECT_EQ(p->getDropPoint(BallDropPointType::FIRST_GROUND)->reachTime, 0) << variant;
        EXPECT_EQ(p->getDropPoint(BallDropPointType::DOOR)->pos, Vector3::zero) << variant;
    }
}

}  // namespace
