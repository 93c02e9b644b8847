// The scripted ball motions: incoming passes, dribble touches and the ball kept rolling after a touch.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/BallKeepMovingAfterDribble.h"
#include "controls/ControlsFixture.h"
#include "controls/FakeDribblingBall.h"
#include "controls/FakeMovingBall.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

using engine::Vector3;

namespace {

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

class ScriptedBallTest : public ControlsTest {
protected:
    // The fields have to be set before init(), which works out startPos from them. On return the
    // body is kinematic and its collider off. The component stays on the ball until OnDone() and a
    // frame after it, so a test ends one pass before making the next.
    FakeMovingBall* pass(Vector3 target, Vector3 moveDir, float time, int yType, float dis = 10) {
        auto* fake = ball->gameObject()->addComponent<FakeMovingBall>();
        fake->targetPos = target;
        fake->moveDir = moveDir;
        fake->time = time;
        fake->yType = yType;
        fake->dis = dis;
        fake->init();
        return fake;
    }
    // Frames until the pass has arrived; the game time it took.
    float flyToArrival(FakeMovingBall* fake) {
        // Game time is measured, not frames, since arrival is decided in physics steps. A pass
        // that does not arrive fails after 600 frames.
        const float start = engine::Time::time();
        EXPECT_TRUE(runUntil([&] { return fake->arrived(); }, 600));
        return engine::Time::time() - start;
    }
    bool colliderOn() const { return ball->gameObject()->getComponent<engine::Collider>()->enabled(); }
};

TEST_F(ScriptedBallTest, APassReachesItsTargetAtItsTime) {
    struct Case {
        Vector3 target;
        Vector3 from;  // moveDir
        float time;
        int yType;
    };
    // The second field is the side the ball comes from, seen from the target: (0, 0, -1) with the
    // target at (2, 25) and 10 m to go starts at (2, 15).
    const Case cases[] = {
        {{2, 0.175f, 25}, {0, 0, -1}, 1.0f, FakeMovingBall::USE_CAL_Y},
        {{-3, 1.2f, 30}, Vector3{1, 0, -1}.normalized(), 0.75f, FakeMovingBall::USE_CAL_Y},
        {{0, 1.7f, 28}, {-1, 0, 0}, 1.3f, FakeMovingBall::USE_CAL_Y},
        {{4, 0.175f, 22}, {0, 0, -1}, 0.9f, FakeMovingBall::USE_BOTTOM_Y},
    };
    for (const Case& c : cases) {
        placeBall({0, BallTemplate::radius, 20});
        FakeMovingBall* fake = pass(c.target, c.from, c.time, c.yType);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(colliderOn());
        // It starts dis away in the direction given, from above the target for a fall from rest.
        EXPECT_NEAR((flat(fake->startPos - c.target)).magnitude(), 10, 1e-3f);
        EXPECT_TRUE(Vector3::Approximately(fake->moveDir, flat(c.from).normalized(), 1e-4f));
        const float took = flyToArrival(fake);
        // Arrival is seen at the first physics step past the time, in the frame that runs it.
        EXPECT_GE(took, c.time - 1e-4f);
        EXPECT_LE(took, c.time + 1.0f / 60 + 0.02f) << c.time;
        const Vector3 at = body->position();
        EXPECT_NEAR(at.x, c.target.x, 1e-3f);
        EXPECT_NEAR(at.z, c.target.z, 1e-3f);
        // USE_CAL_Y brings the ball to the target's own height on arrival; USE_BOTTOM_Y ends with
        // it resting on the ground.
        if (c.yType == FakeMovingBall::USE_CAL_Y) {
            EXPECT_NEAR(at.y, c.target.y, 1e-3f);
        } else {
            EXPECT_NEAR(at.y, BallTemplate::radius, 1e-4f);
        }
        // Arrived, it waits there for the receiver.
        world.runFrames(10);
        EXPECT_TRUE(Vector3::Approximately(body->position(), at, 1e-5f));
        // OnDone() switches the collider back on but leaves the body kinematic; a dribble touch,
        // by contrast, gives the body back to physics.
        fake->OnDone();
        world.step();
        EXPECT_TRUE(colliderOn());
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(ball->getComponent<FakeMovingBall>());
    }
}

TEST_F(ScriptedBallTest, StartsBeyondTheGoalLineOrOffThePitchComeFromBesideTheBall) {
    // From beyond the goal line: square along x, 9 to 11 m from the ball.
    placeBall({3, BallTemplate::radius, 34});
    // Ten metres from (3, 36) along the diagonal would start at z 43.1, past the line at z 40, so
    // the start takes the ball's z and goes off to the side.
    FakeMovingBall* fake =
        pass({3, 0.175f, 36}, Vector3{1, 0, 1}.normalized(), 1, FakeMovingBall::USE_BOTTOM_Y);
    EXPECT_NEAR(fake->startPos.z, 34, 1e-4f);
    const float side = fake->startPos.x - 3;
    EXPECT_GE(side, 9 - 1e-3f);
    EXPECT_LE(side, 11 + 1e-3f);
    fake->OnDone();
    world.step();
    // Beyond the touchline: straight along z.
    placeBall({20, BallTemplate::radius, 10});
    // The plain start would be at x 27.1. Instead the ball's x is kept and the start lies 9 to 11
    // m back, between z -1 and z 1.
    fake = pass({20, 0.175f, 12}, Vector3{1, 0, -1}.normalized(), 1, FakeMovingBall::USE_BOTTOM_Y);
    EXPECT_NEAR(fake->startPos.x, 20, 1e-4f);
    const float back = 10 - fake->startPos.z;
    EXPECT_GE(back, 9 - 1e-3f);
    EXPECT_LE(back, 11 + 1e-3f);
}

TEST_F(ScriptedBallTest, TheSameBallPositionGivesTheSamePass) {
    Vector3 starts[2];
    for (Vector3& s : starts) {
        // The start height varies between 0.36 m and 2.43 m but follows from the ball's position,
        // so the ball is put back at exactly the same place for the second pass.
        placeBall({1.5f, BallTemplate::radius, 18});
        FakeMovingBall* fake = pass({0, 1, 26}, {0, 0, -1}, 1, FakeMovingBall::USE_RAN_LOWER_Y);
        s = fake->startPos;
        EXPECT_GE(s.y, 1.8f / 5 - 1e-4f);
        EXPECT_LE(s.y, 1.8f * 1.35f + 1e-4f);
        fake->OnDone();
        world.step();
    }
    EXPECT_EQ(starts[0], starts[1]);
}

TEST_F(ScriptedBallTest, ALowPassBouncesWithSevenTenthsOfItsFall) {
    placeBall({0, BallTemplate::radius, 20});
    // A start high above a target on the ground, with time enough to land and rise again.
    FakeMovingBall* fake = pass({0, 0.175f, 25}, {0, 0, -1}, 2.5f, FakeMovingBall::USE_RAN_LOWER_Y);
    // The lambda stops updating this in the frame where the sign turns, so it still holds the
    // fall's last speed when the loop ends. Even from 2.43 m a fall takes about 0.7 s, well within
    // the 2.5 s of the pass.
    float lastVy = 0;
    ASSERT_TRUE(runUntil([&] {
        const float vy = fake->ballVel().y;
        const bool bounced = vy > 0 && lastVy < 0;
        if (!bounced) lastVy = vy;
        return bounced;
    }));
    // The fall's speed at the ground lies within a step's gravity of the speed before it.
    EXPECT_NEAR(fake->ballVel().y, -lastVy * 0.7f, 9.81f * 0.02f * 0.7f + 1e-3f);
    EXPECT_GE(body->position().y, BallTemplate::radius - 1e-5f);
}

TEST_F(ScriptedBallTest, APassWithNoDirectionOrNoTimeStillComes) {
    struct Case {
        Vector3 moveDir;
        float time;
        const char* warning;
    };
    // (0, 1, 0) is not zero as given but has no part along the ground, so it needs the same
    // fallback as no direction. A time of 0 or less could not serve as a divisor for the speed.
    const Case cases[] = {
        {{0, 0, 0}, 1, "no direction"},
        {{0, 1, 0}, 1, "no direction"},  // straight down onto the target
        {{0, 0, -1}, 0, "lasts"},
        {{0, 0, -1}, -1, "lasts"},
    };
    for (const Case& c : cases) {
        // Opened before the pass is made and anew for each case, so it catches this row's warning
        // and none from the row before.
        WarningLog log;
        placeBall({0, BallTemplate::radius, 20});
        FakeMovingBall* fake = pass({1, 0.175f, 26}, c.moveDir, c.time, FakeMovingBall::USE_CAL_Y);
        EXPECT_TRUE(log.has(c.warning)) << c.warning;
        EXPECT_TRUE(isFinite(fake->ballVel()));
        EXPECT_GT(flat(fake->ballVel()).magnitude(), 0);
        EXPECT_GT(flat(fake->startPos - Vector3{1, 0, 26}).magnitude(), 1);
        flyToArrival(fake);
        EXPECT_TRUE(isFinite(body->position()));
        EXPECT_TRUE(Vector3::Approximately(body->position(), {1, 0.175f, 26}, 1e-3f)) << c.warning;
        fake->OnDone();
        world.step();
    }
}

TEST_F(ScriptedBallTest, AHeldPassWaitsAndThenStillReachesItsTarget) {
    placeBall({0, BallTemplate::radius, 20});
    FakeMovingBall* fake = pass({0, 1, 27}, {0, 0, -1}, 1, FakeMovingBall::USE_CAL_Y);
    world.runFrames(20);
    fake->canMove = false;
    const Vector3 held = body->position();
    // One second is longer than the two thirds of a second the pass has left after 20 frames. If
    // its clock ran on during the hold, it would have arrived.
    world.runFrames(60);
    EXPECT_EQ(body->position(), held);
    EXPECT_FALSE(fake->arrived());
    // No frame runs between this and the session's own hold, so the ball must still be at the held
    // place afterwards.
    fake->canMove = true;
    // The session holding the first ball ready stops it too.
    session->isFirstBallReady = true;
    session->setPlaying(false);
    world.runFrames(30);
    EXPECT_EQ(body->position(), held);
    session->setPlaying(true);
    flyToArrival(fake);
    EXPECT_TRUE(Vector3::Approximately(body->position(), {0, 1, 27}, 1e-3f));
}

TEST_F(ScriptedBallTest, AutoDestroyEndsThePassOnceTheFirstBallIsReady) {
    placeBall({0, BallTemplate::radius, 20});
    // Built without pass(), because autoDestroyWhenArrive is set before init() here; dis keeps its
    // default.
    FakeMovingBall* fake = ball->gameObject()->addComponent<FakeMovingBall>();
    fake->targetPos = {0, 0.175f, 26};
    fake->moveDir = {0, 0, -1};
    fake->time = 1;
    fake->yType = FakeMovingBall::USE_BOTTOM_Y;
    fake->autoDestroyWhenArrive = true;
    fake->init();
    world.runFrames(10);
    EXPECT_TRUE(ball->getComponent<FakeMovingBall>());
    // Only 10 of the pass's 60 frames have run, so the ball is still on its way and the flag alone
    // ends the pass.
    session->isFirstBallReady = true;
    world.runFrames(2);
    EXPECT_FALSE(ball->getComponent<FakeMovingBall>());
    EXPECT_TRUE(colliderOn());
    // The pass hands on its level speed: the default 10 m in 1 s, along +z, which is opposite to
    // moveDir.
    EXPECT_TRUE(Vector3::Approximately(flat(session->lastBallVel()), {0, 0, 10}, 1e-3f));
}

class DribbleTouchTest : public ControlsTest {
protected:
    // Unlike a pass this needs no init(): the touch starts in the next frame, with the fields as
    // they are then, and removes itself when its time is over.
    FakeDribblingBall* touch(Vector3 target, float time, bool chip, float spdY = 0) {
        auto* fake = ball->gameObject()->addComponent<FakeDribblingBall>();
        fake->targetPos = target;
        fake->time = time;
        fake->isChipDribble = chip;
        fake->spdY = spdY;
        return fake;
    }
};

TEST_F(DribbleTouchTest, ATouchEndsAtItsTargetAndGivesTheBallBack) {
    struct Case {
        float time;
        float lasts;  // at least
    };
    // A time of 0 or less is raised to 0.1 s, which also sets the speed handed on: 4 m in 0.1 s is
    // 40 m/s, against 6.9 m/s in 0.58 s.
    for (Case c : {Case{0.58f, 0.58f}, Case{0, 0.1f}, Case{-2, 0.1f}}) {
        placeBall({0, BallTemplate::radius, 20});
        world.step();
        const float start = engine::Time::time();
        touch({1, 0, 24}, c.time, false);
        ASSERT_TRUE(runUntil([&] { return !ball->getComponent<FakeDribblingBall>(); }, 120));
        const float took = engine::Time::time() - start;
        EXPECT_GE(took, c.lasts - 1e-4f);
        EXPECT_LE(took, c.lasts + 2.5f / 60);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_NEAR(body->position().x, 1, 1e-3f);
        EXPECT_NEAR(body->position().z, 24, 1e-3f);
        EXPECT_TRUE(Vector3::Approximately(
            session->lastBallVel(), (Vector3{1, 0, 24} - Vector3{0, BallTemplate::radius, 20}) / c.lasts,
            1e-3f));
    }
}

TEST_F(DribbleTouchTest, AChipFollowsTheEaseOutAndFallsFaster) {
    float fallen[2];
    for (bool chip : {false, true}) {
        placeBall({0, 2, 20});  // high, so the fall runs for the frames measured
        world.step();
        FakeDribblingBall* fake = touch({0, 0, 26}, 1, chip);
        world.step();  // starts
        // Taken after the starting frame, in which the touch's own clock begins, so p is 0 here.
        const float t0 = engine::Time::time();
        for (int i = 0; i < 12; ++i) {
            world.step();
            const float p = engine::Mathf::Clamp01(engine::Time::time() - t0);
            const float e = std::sin(p * engine::Mathf::PI / 2);
            // After 12 frames p is 0.2 and e about 0.309, which puts a chip at z 21.85 and a plain
            // touch at z 21.76.
            const float f = chip ? e : 0.85f * e + 0.15f * p;
            ASSERT_NEAR(body->position().z, 20 + 6 * f, 1e-3f) << i;
        }
        // Both turns have fallen for the same number of frames from rest, so the ratio of these
        // speeds is the ratio of their gravity.
        fallen[chip] = -fake->spdY;
        // Cutting the time short makes the touch leave the ball before the next turn adds its own.
        fake->time = 0.1f;  // let it finish
        world.runFrames(20);
    }
    EXPECT_NEAR(fallen[1] / fallen[0], 1.35f, 1e-3f);
}

class KeepRollingTest : public ControlsTest {};

TEST_F(KeepRollingTest, TheBallRollsOnDampedAndStopsBeforeTheGoalLine) {
    placeBall({0, BallTemplate::radius, 36}, {0, 0, 4});
    world.step();
    auto* keep = ball->gameObject()->addComponent<BallKeepMovingAfterDribble>();
    // No frame runs in between, so this shows that the component takes the ball's velocity as it
    // is added.
    EXPECT_EQ(keep->vel, body->velocity());
    world.runFrames(5);
    EXPECT_LT(keep->vel.z, 4);
    EXPECT_GT(keep->vel.z, 3.5f);
    // The spin follows the pace: 8 rad/s about x for each m/s along z.
    EXPECT_NEAR(body->angularVelocity().x, 8 * keep->vel.z, 0.3f);
    ASSERT_TRUE(runUntil([&] { return !ball->getComponent<BallKeepMovingAfterDribble>(); }, 300));
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_GE(body->position().z, 40 - 0.15f);
    // The ball stops in the first frame past z 39.85, so it overshoots by no more than one frame's
    // travel at 4 m/s, about 0.07 m.
    EXPECT_LT(body->position().z, 40 - 0.15f + 4.0f / 60);
}

TEST_F(KeepRollingTest, AShotOrAHarderStrikeEndsIt) {
    for (int way = 0; way < 3; ++way) {
        placeBall({0, BallTemplate::radius, 20}, {0, 0, 3});
        world.step();
        ball->gameObject()->addComponent<BallKeepMovingAfterDribble>();
        // Three frames of rolling come first, so that the event meets a motion already under way.
        world.runFrames(3);
        if (way == 0) session->shootedNum += 1;
        if (way == 1) body->setVelocity({0, 0, 9});
        if (way == 2) session->isKickBallOut = true;
        world.runFrames(2);
        EXPECT_FALSE(ball->getComponent<BallKeepMovingAfterDribble>()) << way;
        session->isKickBallOut = false;
    }
}

}  // namespace
