/*
 * Steps player bodies through frames and checks how their act component turns head and body toward
 * a look target and feeds the animator. PlayerActTest adds look markers and a running loop to the
 * shared body fixture; KeeperActTest derives from it and assembles a keeper whose controller has
 * the side-step and defending parameters. Look tests set a target, step long enough for the turn
 * to settle, then read the head's local yaw and the body's facing separately. Animator tests set a
 * flag or a velocity and read the parameter back, after a frame where the value is worked out per
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PlayerBodyFixture.h"
#include "core/BaseAI.h"
#include "core/MovePredict.h"
#include "core/Ball.h"
#include "core/PlayerActForKeeper.h"
#include "core/RandomWatchBall.h"
#include "support/FakeBallBody.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Expects an angle from 0 to 360 and makes left turns negative: 305 becomes -55, while 55 stays as
// it is.
float signedDegrees(float a) {
    return a > 180 ? a - 360 : a;
}

// The test rig with every parameter the acts write.
constexpr const char* kKeeperController = R"(<?xml version="1.0"?>
<animatorController clips="anim/test_body" default="Idle">
  <parameter name="Speed" type="float" />
  <parameter name="HorSpeed" type="float" default="0.5" />
  <parameter name="RunOrStandBool" type="bool" />
  <parameter name="MoveHorOrStandBool" type="bool" />
  <parameter name="RunOrIdleBool" type="bool" />
  <parameter name="DefendStandBool" type="bool" />
  <parameter name="DefendWalkBool" type="bool" />
  <parameter name="Reset" type="trigger" />
  <state name="Idle" clip="Idle" />
  <state name="Run" clip="Run" />
</animatorController>)";

class PlayerActTest : public PlayerBodyTest {
protected:
    // A point far away at yaw degrees from +z, at the head's height.
    Vector3 far(const Body& b, float yaw) const {
        // Starting at the head keeps the line of sight level, so the look is pure yaw. At yaw 90
        // the offset is 30 m along +x.
        return b.head->position() + Quaternion::Euler(0, yaw, 0) * Vector3{0, 0, 30};
    }
    engine::GameObject* marker(Vector3 at) {
        engine::GameObject* go = world.createObject("target");
        go->transform()->setPosition(at);
        return go;
    }
    // x comes first in atan2, so the angle is measured from +z toward +x, as in far(): {1, 0, 0}
    // gives 90. Height is ignored.
    static float yawOf(Vector3 v) { return std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg; }
    // Keeps the player running toward a far point, as a state would each frame.
    void keepRunning(const Body& b, Vector3 to) {
        // The hook runs a callback once, so the callback puts itself back after each move. It is
        // held in the member run_ because it has to name itself and must still exist when later
        // frames run. The member holds one callback, so a test can keep one player running this
        // way.
        auto* hook = b.root->addComponent<FrameHook>();
        run_ = [this, hook, move = b.move, to] {
            move->moveUpdate(to);
            hook->onUpdate = run_;
        };
        hook->onUpdate = run_;
    }
    std::function<void()> run_;
};

TEST_F(PlayerActTest, SpeedParameterFollowsTheBodyUnlessKinematic) {
    Body b = makePlayer("p");
    // Speed is the body's speed as a share of maxSpd, hence the division by 4 below.
    b.player->maxSpd = 4;
    keepRunning(b, {0, 0, 100});
    steps(40);
    float speed = b.rig->velocity().magnitude();
    ASSERT_GT(speed, 2);
    EXPECT_NEAR(b.animator->getFloat("Speed"), speed / 4, 0.05f);

    b.act->setAniControlBySpeed(true);
    EXPECT_TRUE(b.animator->getBool("RunOrStandBool"));
    // The flag is set at once, but the animator needs some frames to move to the state it leads
    // to.
    steps(15);
    EXPECT_EQ(b.animator->currentStateName(), "IdleOrRun");

    b.player->useBodyParts(true);  // carried by an animation: the parameter stays
    float held = b.animator->getFloat("Speed");
    steps(5);
    EXPECT_FLOAT_EQ(b.animator->getFloat("Speed"), held);
}

TEST_F(PlayerActTest, LookTargetIsIgnoredWhileRunning) {
    Body b = makePlayer("p");
    // The head starts 30 degrees off and the target stands at 60, so ending at identity shows both
    // that the target is ignored and that running brings the head back to straight.
    b.head->setLocalRotation(Quaternion::Euler(0, 30, 0));
    b.act->setLookAtTarget(marker(far(b, 60))->transform());
    keepRunning(b, {0, 0, 100});
    steps(90);
    EXPECT_EQ(b.head->localRotation(), Quaternion::identity);
}

// Head-only looks turn the head as far as the target, up to headRotMaxAngle, without the body.
TEST_F(PlayerActTest, HeadOnlyLookReachesTheTargetWithinItsLimit) {
    struct Row {
        float targetYaw, headYaw;
    };
    // 30 and -40 are within the head's reach and are met exactly; 90 and -120 stop at 55 on their
    // own side.
    const Row rows[] = {{30, 30}, {-40, -40}, {90, 55}, {-120, -55}};
    for (const Row& r : rows) {
        Body b = makePlayer("p" + std::to_string(static_cast<int>(r.targetYaw)));
        b.act->setLookAtTarget(marker(far(b, r.targetYaw))->transform());
        b.act->onlyTurnHead = true;
        steps(150);
        EXPECT_NEAR(signedDegrees(b.head->localEulerAngles().y), r.headYaw, 0.5f) << "target " << r.targetYaw;
        EXPECT_NEAR(Vector3::Angle(b.root->transform()->forward(), Vector3::forward), 0, 1e-3f);
        // Each row's player starts at the same default place, so the finished one is taken out
        // before the next is made.
        b.root->setActive(false);
    }
}

TEST_F(PlayerActTest, HeadLookHoldsStillWhileTheKickDoesNotPlay) {
    Body b = makePlayer("p");
    b.act->setLookAtTarget(marker(far(b, 40))->transform());
    b.act->onlyTurnHead = true;
    session->setPlaying(false);
    steps(60);
    EXPECT_EQ(b.head->localRotation(), Quaternion::identity);
    // Dropping the target also ends the head-only mode, so it does not carry over to a later look.
    b.act->setLookAtTarget(nullptr);
    EXPECT_FALSE(b.act->onlyTurnHead);
}

TEST_F(PlayerActTest, TargetFarBehindTurnsTheBodyAsWell) {
    Body b = makePlayer("p");
    // 120 degrees is beyond the 55 the head can turn, so the body has to make up the rest, about
    // 65 degrees or more.
    Vector3 target = far(b, 120);
    b.act->setLookAtTarget(marker(target)->transform());
    bool facedWithBody = false;
    // Stepped one frame at a time because isBodyFacing is true only while the body turns; a look
    // at the end alone would miss it.
    for (int i = 0; i < 400; ++i) {
        steps(1);
        facedWithBody = facedWithBody || b.act->isBodyFacing;
    }
    EXPECT_TRUE(facedWithBody);
    EXPECT_FALSE(b.act->isBodyFacing);
    float bodyYaw = yawOf(b.root->transform()->forward());
    EXPECT_GT(bodyYaw, 40);
    EXPECT_NEAR(yawOf(b.head->forward()), 120, 1);
    EXPECT_LE(Quaternion::Angle(b.root->transform()->rotation(), b.head->rotation()), b.act->headRotMaxAngle);
}

TEST_F(PlayerActTest, NearTargetTurnsOnlyTheHead) {
    Body b = makePlayer("p");
    // onlyTurnHead is left unset here: with the target inside the head's reach, the act itself
    // keeps the body still.
    b.act->setLookAtTarget(marker(far(b, 30))->transform());
    steps(150);
    EXPECT_FALSE(b.act->isBodyFacing);
    EXPECT_NEAR(yawOf(b.head->forward()), 30, 1);
    EXPECT_NEAR(yawOf(b.root->transform()->forward()), 0, 1e-3f);
}

TEST_F(PlayerActTest, ReplayLeavesTheBodiesToThePlayback) {
    // Set before the player is made, so the mode is in place when the act starts.
    KickSession::mode = KickGameMode::REPLAY;
    Body b = makePlayer("p");
    steps(1);
    EXPECT_TRUE(b.act->disabled());
    EXPECT_FALSE(b.act->enabled());
}

class KeeperActTest : public PlayerActTest {
protected:
    void SetUp() override {
        PlayerActTest::SetUp();
        auto c = engine::AnimatorController::parse(kKeeperController, "test/keeper", [](std::string_view p) {
            return engine::AnimationAssets::loadSet(p);
        });
        // A failed parse ends SetUp here, before the controller is used to build the skeleton.
        ASSERT_TRUE(c);
        keeperController = c;
        keeper = world.createObject("keeper");
        // Kept inactive while it is put together, so its components begin with the controller, the
        // body and maxSpd already in place. The single step after activation lets them start.
        keeper->setActive(false);
        // Held 5 m up without gravity, so neither falling nor the ground disturbs the velocities
        // the tests set.
        keeper->transform()->setPosition({0, 5, 0});
        engine::GameObject* model = child(keeper, "model", {0, 0, 0});
        keeperController->skeleton().build(*model->transform());
        animator = model->addComponent<engine::Animator>();
        animator->setController(keeperController);
        rig = keeper->addComponent<engine::Rigidbody>();
        rig->setUseGravity(false);
        keeper->addComponent<APlayer>()->maxSpd = 5;
        act = keeper->addComponent<PlayerActForKeeper>();
        keeper->setActive(true);
        steps(1);
    }
    bool flag(const char* name) const { return animator->getBool(name); }

    std::shared_ptr<const engine::AnimatorController> keeperController;
    engine::GameObject* keeper = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody* rig = nullptr;
    PlayerActForKeeper* act = nullptr;
};

TEST(KeeperHorSpeed, HalfStandingTowardZeroRightAndOneLeft) {
    struct Row {
        float speed, rightSpeed, value;
    };
    // With a top speed of 5 the value reaches its end at a quarter of it, 1.25 m/s. 0.625 to the
    // right is half of that: 0.5 - 0.25 = 0.25. The size comes from the whole speed and the side
    // from rightSpeed, where zero counts as left: 1 / 1.25 = 0.8, and 0.5 + 0.4 = 0.9.
    const Row rows[] = {{0, 0, 0.5f}, {1.25f, 1.25f, 0}, {1.25f, -1.25f, 1}, {0.625f, 0.625f, 0.25f},
                        {4, -4, 1},   {1, 0, 0.9f}};
    for (const Row& r : rows)
        EXPECT_NEAR(keeperHorSpeed(r.speed, r.rightSpeed, 5), r.value, 1e-5f)
            << r.speed << " " << r.rightSpeed;
}

TEST_F(KeeperActTest, MoveSetChoosesWhichBoolFollowsTheSpeedControl) {
    act->setAniControlBySpeed(true);
    EXPECT_TRUE(flag("RunOrStandBool"));
    // The speed control is still on, so changing the set moves the true value to the new set's
    // bool and clears the old one.
    act->setMoveType(PlayerActForKeeper::STAND_MOVE_HOR);
    EXPECT_TRUE(act->isHorMove());
    EXPECT_TRUE(flag("MoveHorOrStandBool"));
    EXPECT_FALSE(flag("RunOrStandBool"));
    EXPECT_FALSE(flag("RunOrIdleBool"));
    act->setAniControlBySpeed(false);
    EXPECT_FALSE(flag("MoveHorOrStandBool"));
    // With the control off, the change of set leaves the new bool false until the control comes on
    // again.
    act->setMoveType(PlayerActForKeeper::IDLE_MOVE);
    EXPECT_FALSE(flag("RunOrIdleBool"));
    act->setAniControlBySpeed(true);
    EXPECT_TRUE(flag("RunOrIdleBool"));
    EXPECT_FALSE(flag("MoveHorOrStandBool"));
}

TEST_F(KeeperActTest, SideStepsDriveHorSpeedOtherSetsSpeed) {
    act->setMoveType(PlayerActForKeeper::STAND_MOVE_HOR);
    rig->setVelocity({0.625f, 0, 0});  // right, at an eighth of the top speed
    steps(1);
    // 0.625 is half of the 1.25 m/s that gives a full side step, so the value goes half-way from
    // 0.5 to 0.
    EXPECT_NEAR(animator->getFloat("HorSpeed"), 0.25f, 1e-4f);
    act->setMoveType(PlayerActForKeeper::STAND_MOVE);
    // Above the top speed of 5: 7 / 5 = 1.4, which is held at 1.
    rig->setVelocity({0, 0, 7});
    steps(1);
    EXPECT_NEAR(animator->getFloat("Speed"), 1, 1e-5f);
}

TEST_F(KeeperActTest, KeeperResetKeepsTheDefendingWalk) {
    act->setDefendStand(true);
    act->setDefendWalk(true);
    // The keeper's reset drops the standing pose and leaves the walk; the plain player's reset,
    // tested below, clears both.
    act->Reset();
    EXPECT_FALSE(flag("DefendStandBool"));
    EXPECT_TRUE(flag("DefendWalkBool"));
    // No frame has run since the call, so the trigger still reads as set.
    EXPECT_TRUE(flag("Reset"));
}

TEST_F(PlayerActTest, ResetClearsTheDefendingPosesAndTheLook) {
    auto c = engine::AnimatorController::parse(kKeeperController, "test/full", [](std::string_view p) {
        return engine::AnimationAssets::loadSet(p);
    });
    // Made with the keeper's controller because the test reads its defending bools.
    Body b = makePlayer("p", {0, 0, 0}, 0, c);
    b.act->setDefendStand(true);
    b.act->setDefendWalk(true);
    // Any target that is not null will do, since no frame is stepped before the reset.
    b.act->setLookAtTarget(b.head);
    b.act->Reset();
    EXPECT_FALSE(b.animator->getBool("DefendStandBool"));
    EXPECT_FALSE(b.animator->getBool("DefendWalkBool"));
    EXPECT_EQ(b.act->lookAtTarget(), nullptr);
    EXPECT_TRUE(b.animator->getBool("Reset"));
}

// Adds nothing to BaseAI; it gives setAI() a state for the glance to belong to.
class WatchingState : public BaseAI {};

TEST_F(PlayerActTest, RandomWatchBallGlancesAtTheBallOnceAndGoesWithItsState) {
    engine::GameObject* ballObject = world.createObject("ball");
    ballObject->addComponent<FakeBallBody>();
    ballObject->addComponent<Ball>();
    ballObject->addComponent<MovePredict>();
    Body b = makePlayer("p");
    ballObject->transform()->setPosition(far(b, 50));
    b.player->setAI<WatchingState>()->init();
    auto* watch = b.root->addComponent<RandomWatchBall>();
    // At 60 frames a second, 17 frames are 0.283 s.
    steps(17);  // under the shortest delay, 0.3 s
    EXPECT_EQ(b.head->localRotation(), Quaternion::identity);
    float widest = 0;
    // The delay is random, so no single frame is sure to fall inside the glance; the widest yaw
    // over a second is kept instead.
    for (int i = 0; i < 60; ++i) {
        steps(1);
        widest = std::max(widest, signedDegrees(b.head->localEulerAngles().y));
    }
    EXPECT_GT(watch->watchBallTime, 0.3f);
    // The ball is at 50 degrees, but a glance may end before the head gets there, so 15 is enough
    // to show one.
    EXPECT_GT(widest, 15);
    steps(60);  // the glance is over; the act brings the head back
    EXPECT_EQ(b.head->localRotation(), Quaternion::identity);

    // The reference turns false once the component is destroyed, where the raw pointer could no
    // longer be used.
    engine::Ref<RandomWatchBall> watching(watch);
    // Even a state of the same type counts as a new one: the glance component belongs to the
    // replaced state and goes with it.
    b.player->setAI<WatchingState>()->init();
    steps(1);
    EXPECT_FALSE(watching);
}

}  // namespace
