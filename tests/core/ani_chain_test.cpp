/*
 * Tests how an animation hands its motion to the player's root and to the next state, and how a
 * nod is laid over the head bone. ApplyPosByAni shifts the root onto the body bone,
 * ToAniWithTransApply chains two states and holds its callback until play runs, and
 * HeadProcedulAni takes the head from PlayerAct through canUpdateHead, then gives it back. The
 * tests start from one player that has run a frame and count time in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayerBodyFixture.h"
#include "content/BallTemplate.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/HeadProcedulAni.h"
#include "core/MovePredict.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Time.h"
#include "support/FakeBallBody.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Turns an angle of 0 to 360 into a signed one: 350 becomes -10, while 180 stays 180. Without it a
// slight turn backwards would read as a huge one.
float signedDegrees(float a) {
    return a > 180 ? a - 360 : a;
}

class AniChainTest : public PlayerBodyTest {
protected:
    void SetUp() override {
        PlayerBodyTest::SetUp();
        b = makePlayer("p");
        steps(1);
    }
    // Angles relative to the neck, so the motion of the body does not enter them.
    Vector3 headEuler() const {
        Vector3 e = b.head->localEulerAngles();
        return {signedDegrees(e.x), signedDegrees(e.y), signedDegrees(e.z)};
    }
    Body b;
};

TEST_F(AniChainTest, RootMovesOntoTheBodyAtTheEndOfTheFrame) {
    // With the model turned by 90 degrees, the shot's forward motion goes along the root's x, so
    // both position and heading have something to correct.
    b.root->transform()->find("model")->setLocalRotation(Quaternion::Euler(0, 90, 0));
    b.ani->play("ShootStright_R");
    steps(55);
    auto* hook = b.root->addComponent<FrameHook>();
    auto* later = b.root->addComponent<FrameHook>();
    Vector3 bodyPos, bodyForward, rootDuringFrame, rootAtCall;
    hook->onLate = [&] {
        // The body pose is taken before the apply, since the bone hangs below the root and moves
        // along with it.
        bodyPos = b.bodyDown->position();
        bodyForward = b.bodyDown->forward();
        rootAtCall = b.root->transform()->position();
        ApplyPosByAni::instance()->apply(b.bodyDown, b.root->transform());
    };
    later->onLate = [&] { rootDuringFrame = b.root->transform()->position(); };
    steps(1);
    // Guards the checks below, which would pass without a move if body and root stood at the same
    // place.
    ASSERT_GT(std::abs(bodyPos.x - rootAtCall.x), 0.3f);  // the shot carried the body sideways
    // The call by itself leaves the root alone; the move comes after the late step.
    EXPECT_EQ(rootDuringFrame, rootAtCall);
    Vector3 root = b.root->transform()->position();
    EXPECT_NEAR(root.x, bodyPos.x, 1e-4f);
    EXPECT_NEAR(root.z, bodyPos.z, 1e-4f);
    EXPECT_NEAR(root.y, rootAtCall.y, 1e-4f);
    // The root takes the body's heading but not its tilt, so the expected direction is flattened
    // first.
    bodyForward.y = 0;
    EXPECT_TRUE(Vector3::Approximately(b.root->transform()->forward(), bodyForward.normalized(), 1e-4f));
}

TEST_F(AniChainTest, ApplyPosByAniLivesOnItsOwnObjectUntilTheSceneDrops) {
    engine::Ref<ApplyPosByAni> first = ApplyPosByAni::instance();
    EXPECT_EQ(first->name(), "ApplyPosByAni");
    EXPECT_EQ(ApplyPosByAni::instance(), first.get());
    engine::destroy(first->gameObject());
    // Destruction takes effect during the step; the Ref then turns false where a plain pointer
    // would dangle.
    steps(1);
    EXPECT_FALSE(first);
    ApplyPosByAni* second = ApplyPosByAni::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "ApplyPosByAni");
}

TEST_F(AniChainTest, ChainGoesToTheNextStateMovesTheRootAndWaitsForPlay) {
    int oldCalls = 0, calls = 0;
    b.ani->play("ShootStright_R");
    ToAniWithTransApply::create(b.root->transform(), b.animator, "ShootStright_R", "Idle",
                                [&] { ++oldCalls; });
    // A second chain on the same animator replaces the first, whose callback must never come.
    ToAniWithTransApply::create(
        b.root->transform(), b.animator, "ShootStright_R", "Idle", [&] { ++calls; }, 0.1f);
    session->setPlaying(false);
    // Two seconds, twice the length of the shot: the chain has reached Idle, and the callback is
    // held back by the stopped session alone.
    steps(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(b.animator->currentStateName(), "Idle");
    Vector3 root = b.root->transform()->position();
    EXPECT_GT(root.z, 0.1f);  // onto the body the shot carried forward
    EXPECT_NEAR(root.x, 0, 1e-3f);

    session->setPlaying(true);
    steps(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(b.animator->gameObject()->getComponent<ToAniWithTransApply>(), nullptr);
}

// With no end to detect (the animator lacks the state) the chain goes on to the next state at once, and
// still calls back once play runs.
TEST_F(AniChainTest, AStateTheAnimatorLacksChainsOnAtOnce) {
    int calls = 0;
    ToAniWithTransApply::create(b.root->transform(), b.animator, "NoSuchState", "Idle", [&] { ++calls; });
    steps(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b.animator->currentStateName(), "Idle");
    EXPECT_EQ(b.animator->gameObject()->getComponent<ToAniWithTransApply>(), nullptr);
}

TEST_F(AniChainTest, RunningNodTurnsTheHeadDownAndBackThenFreesTheLook) {
    auto* nod = b.root->addComponent<HeadProcedulAni>();
    nod->type = HeadProcedulAni::RUNNING;
    float deepest = 0;
    for (int i = 0; i < 30; ++i) {  // 0.5 s
        steps(1);
        deepest = std::max(deepest, headEuler().x);
    }
    EXPECT_NEAR(deepest, 40, 0.1f);
    EXPECT_FALSE(b.act->canUpdateHead);  // the act's look does not pull it back meanwhile
    // 70 frames in all, about 1.17 s, just past the end of the nod.
    steps(40);                           // back by 1.1 s
    EXPECT_NEAR(headEuler().x, 0, 1e-3f);
    EXPECT_TRUE(b.act->canUpdateHead);
    EXPECT_EQ(b.root->getComponent<HeadProcedulAni>(), nullptr);
}

TEST_F(AniChainTest, DribblingNodIsSlowerWithTheBallBehind) {
    engine::GameObject* ballObject = world.createObject("ball");
    ballObject->addComponent<FakeBallBody>();
    ballObject->addComponent<Ball>();
    ballObject->addComponent<MovePredict>();
    struct Row {
        float ballZ;
        bool reachedAtQuarterSecond;
    };
    // The player stands at the origin facing +z, so 1 is in front and -1 behind.
    const Row rows[] = {{1, true}, {-1, false}};
    for (const Row& r : rows) {
        ballObject->transform()->setPosition({0, BallTemplate::radius, r.ballZ});
        b.head->setLocalRotation(Quaternion::identity);
        b.root->addComponent<HeadProcedulAni>();
        // The first frame starts the nod and the other 15 make up the 0.25 s.
        steps(16);  // 0.25 s after its start
        EXPECT_EQ(std::abs(headEuler().x - 30) < 0.01f, r.reachedAtQuarterSecond) << "ball at z " << r.ballZ;
        steps(30);
        EXPECT_TRUE(b.act->canUpdateHead);
    }
}

TEST_F(AniChainTest, HeadingTurnsTowardTheShotOnlyBeyondFourDegrees) {
    // Angles about the head's own up axis, so they are exact whatever the pose pitches it by.
    session->shootDir = Quaternion::AngleAxis(3, b.head->up()) * b.head->forward();
    engine::Ref<HeadProcedulAni> small = b.root->addComponent<HeadProcedulAni>();
    small->type = HeadProcedulAni::HEADING;
    steps(1);
    EXPECT_TRUE(b.act->canUpdateHead);
    // Removal may be pending or complete by now, and either is right.
    EXPECT_TRUE(!small || small->isDestroyPending());
    EXPECT_NEAR(headEuler().z, 0, 1e-3f);

    steps(1);
    session->shootDir = Quaternion::AngleAxis(-15, b.head->up()) * b.head->forward();  // to its left
    auto* turn = b.root->addComponent<HeadProcedulAni>();
    turn->type = HeadProcedulAni::HEADING;
    float roll = 0;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        // Keeps the largest swing with its sign, so a turn to the wrong side would show as -15.
        if (std::abs(headEuler().z) > std::abs(roll)) roll = headEuler().z;
    }
    EXPECT_NEAR(roll, 15, 0.1f);
    EXPECT_NEAR(headEuler().z, 0, 1e-3f);
    EXPECT_TRUE(b.act->canUpdateHead);
}

TEST_F(AniChainTest, StateChangePausesAndResumesTheNod) {
    auto* nod = b.root->addComponent<HeadProcedulAni>();
    nod->type = HeadProcedulAni::RUNNING;
    steps(10);
    nod->onStateChange();
    float held = headEuler().x;
    // 10 and 60 frames would outlast the 1.1 s nod, so an unpaused head would be back at 0 by now.
    steps(60);
    EXPECT_FLOAT_EQ(headEuler().x, held);
    // The same call toggles: the first one paused the nod, this one lets it run on from where it
    // stood.
    nod->onStateChange();
    steps(70);
    EXPECT_NEAR(headEuler().x, 0, 1e-3f);
    EXPECT_TRUE(b.act->canUpdateHead);
}

}  // namespace
