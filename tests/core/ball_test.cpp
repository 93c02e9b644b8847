/*
 * Runs the Ball component in a small World, with a fake body in place of the physics engine's. A
 * test sets position, velocity and spin on the body and steps the world: the ball samples the body
 * in the frame step and writes a corrected velocity back in the late step. The session's playing
 * flag and the static replay flag decide whether it does so. Calling reset marks the place and
 * time from which the shot is measured.
 */
#include <gtest/gtest.h>

#include "content/BallTemplate.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/MovePredict.h"
#include "core/ObjectsInScene.h"
#include "core/PhysicsSeam.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/FakeBallBody.h"

using engine::Vector3;
using engine::World;

namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A kick scene's ball: session, goal, and the ball with its body and predictor.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = world.createObject("KickSession")->addComponent<KickSession>();
        engine::GameObject* goal = world.createObject("door");
        goal->transform()->setPosition({0, 0, 40});
        world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>()->doorTrans = goal->transform();
        engine::GameObject* go = world.createObject("ball");
        body = go->addComponent<FakeBallBody>();
        ball = go->addComponent<Ball>();
        go->addComponent<MovePredict>();
    }

    World world;
    KickSession* session = nullptr;
    FakeBallBody* body = nullptr;
    Ball* ball = nullptr;
};

TEST_F(BallTest, LateStepCorrectsTheBodyAfterTheFrameStepSampledIt) {
    EXPECT_NEAR(ball->realGravity(), -10.791f, 1e-5f);  // before any step: the model's own
    body->setPosition({0, 1, 10});
    body->setVelocity({0, 5, 20});
    body->setAngularVelocity({0, 10, 0});
    world.step();

    EXPECT_EQ(Ball::instance(), ball);
    EXPECT_FLOAT_EQ(ball->ballRadius(), BallTemplate::radius);
    // ballVel keeps the sample taken before the correction, while the body already carries the
    // corrected velocity.
    EXPECT_EQ(ball->ballVel, (Vector3{0, 5, 20}));
    EXPECT_EQ(ball->ballAngleVel, (Vector3{0, 10, 0}));
    expectNear(body->velocity(), {0.066406f, 4.98365f, 19.99989f});
    expectNear(ball->velDeltaBySpin, {3.98436f, 0, -0.0066147f}, 2e-3f);
    EXPECT_NEAR(ball->realGravity(), -10.791f, 1e-5f);
    // The first step has no earlier velocity to compare with, so the difference is the whole
    // velocity. From the second step on it is the change between two steps.
    EXPECT_EQ(ball->deltaVel, body->velocity());

    Vector3 before = body->velocity();
    world.step();
    expectNear(ball->deltaVel, body->velocity() - before);
}

TEST_F(BallTest, PauseFreezesTheBodyAndResumeRestoresItsKinematicFlag) {
    body->setVelocity({0, 0, 10});
    world.step();
    session->setPlaying(false);
    world.step();
    EXPECT_TRUE(body->isKinematic());
    // While paused the frame step samples nothing.
    body->setVelocity({0, 0, 3});
    world.step();
    EXPECT_NE(ball->ballVel, (Vector3{0, 0, 3}));

    session->setPlaying(true);
    world.step();
    EXPECT_FALSE(body->isKinematic());

    // A body that was kinematic before the pause stays so after it.
    body->setKinematic(true);
    session->setPlaying(false);
    world.step();
    session->setPlaying(true);
    world.step();
    // The flag is remembered at the pause and put back at the resume; simply clearing it would
    // free a body that was kinematic for another reason.
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(BallTest, ResetMarksTheShotStart) {
    // Frames run first so that the clock has moved on and a start time left unset would show.
    world.runFrames(5);
    body->setPosition({1, 0.2f, 12});
    ball->dropRatioByTalent = 2.2f;
    ball->dropRatio = 0.7f;
    ball->reset();
    EXPECT_EQ(ball->shootPos, (Vector3{1, 0.2f, 12}));
    EXPECT_FLOAT_EQ(ball->startTime(), engine::Time::time());
    EXPECT_EQ(ball->dropRatioByTalent, 0);
    // Only the talent's ratio is cleared by the reset; this one carries over to the next shot.
    EXPECT_EQ(ball->dropRatio, 0.7f);

    body->setPosition({4, 4.2f, 16});
    // The ball moved by (3, 4, 4): 9 + 16 + 16 = 41 with height, 9 + 16 = 25 without.
    EXPECT_FLOAT_EQ(ball->movedDis(), std::sqrt(41.0f));
    EXPECT_FLOAT_EQ(ball->movedDisNoY(), 5.0f);
}

TEST_F(BallTest, CollidingWithTheGroundOnlyMovesTheBallBetweenLayers) {
    PhysicsSeam::setLayerLookup([](std::string_view name) { return name == "ball" ? 8 : 9; });
    ball->setOnlyCollideGround(true);
    EXPECT_EQ(ball->gameObject()->layer(), 9);
    ball->setOnlyCollideGround(false);
    EXPECT_EQ(ball->gameObject()->layer(), 8);
    EXPECT_FALSE(ball->onlyCollideGround());
}

TEST_F(BallTest, DropPointIsOneRecordUnderTheBallsGravity) {
    world.step();
    body->setPosition({0, 2, 0});
    body->setVelocity({0, 0, 5});
    BallDropPoint& first = ball->getDropPoint(0);
    // Falling 2 m from rest takes sqrt(2 * 2 / 10.791) = 0.609 s, whatever the forward speed. Read
    // the record before asking again, since the next call returns the same one.
    EXPECT_NEAR(first.reachTime, std::sqrt(4.0f / 10.791f), 1e-4f);
    EXPECT_EQ(&ball->getDropPoint(1), &first);
}

TEST_F(BallTest, InAReplayTheBallIsLeftToThePlayback) {
    World replay;
    // The flag belongs to the class, so it reaches this world although no session was created in
    // it.
    KickSession::isReplay = true;
    engine::GameObject* go = replay.createObject("ball");
    auto* replayBody = go->addComponent<FakeBallBody>();
    Ball* replayBall = go->addComponent<Ball>();
    replayBody->setVelocity({0, 5, 20});
    replayBody->setAngularVelocity({0, 10, 0});
    replay.step();
    EXPECT_FALSE(replayBall->enabled());
    EXPECT_EQ(replayBody->velocity(), (Vector3{0, 5, 20}));
    // The replay world dies at the end of this test, so the fixture's world is made current again
    // first.
    world.makeCurrent();
}

}  // namespace
