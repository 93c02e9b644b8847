/*
 * Checks the player component itself: handing over between states, switching colliders, measuring
 * the jump marker, ground contact, turning, and what his side changes. Each test makes bodies with
 * the shared fixture, calls the player and steps frames where a start, a destruction or a contact
 * has to take effect. The order of state changes is seen through a Journal on the player's root,
 * to which the StepState types write from their lifecycle calls. The Journal has to be there
 * before the first state is installed, or its creation goes unrecorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerBodyFixture.h"
#include "core/BaseAI.h"
#include "core/SetPlayerCollideRadius.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The player's record of what his states went through, in order.
class Journal : public engine::Component {
public:
    std::vector<std::string> lines;
};

// N makes each use a type of its own, so setAI() can swap one for another, and it ends each
// journal line to tell whose call it was.
template <int N>
class StepState : public BaseAI {
public:
    // Written between setAI() and init(), so the journal shows that init() sees values given after
    // creation.
    int field = 0;

    void awake() override {
        // The hooks that BaseAI also handles call its version first, so its own work is not lost
        // by overriding it.
        BaseAI::awake();
        note("create");
    }
    void start() override { note("start"); }
    void onReplace() override {
        BaseAI::onReplace();
        note("replace");
    }
    void init() override { note("init field=" + std::to_string(field)); }
    void onDestroy() override {
        BaseAI::onDestroy();
        note("destroy");
    }

private:
    void note(const std::string& what) {
        // Finds the Journal on the state's own object. Without one the line is dropped, so the
        // states also work on a player that keeps no record.
        if (auto* j = getComponent<Journal>()) j->lines.push_back(what + " " + std::to_string(N));
    }
};

using FirstState = StepState<1>;
using SecondState = StepState<2>;

class PlayerBody : public PlayerBodyTest {};

TEST_F(PlayerBody, SetAIReplacesTheStateInItsInstallOrder) {
    Body b = makePlayer("p");
    auto* journal = b.root->addComponent<Journal>();
    auto* hook = b.root->addComponent<FrameHook>();
    FirstState* first = b.player->setAI<FirstState>();
    first->field = 5;
    first->init();
    steps(1);
    // Creation happens inside setAI() and init() is the caller's own call, so both come before
    // start, which waits for the next step.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"create 1", "init field=5 1", "start 1"}));
    EXPECT_EQ(first->player.get(), b.player);
    EXPECT_EQ(first->basePlayer.get(), b.player);
    EXPECT_EQ(first->moveComp.get(), b.move);
    EXPECT_EQ(first->playerAct.get(), b.act);

    journal->lines.clear();
    engine::Ref<FirstState> old(first);
    bool oldStillThere = false;
    // The swap is made from inside a frame, as a running state would make it, to show that the old
    // state lasts through the rest of that frame.
    hook->onUpdate = [&] {
        SecondState* next = b.player->setAI<SecondState>();
        // The handing-over code goes on after the call; the old state is readable until the frame ends.
        oldStillThere = old && old->replaced() && old->isDestroyPending();
        EXPECT_EQ(b.player->currentAI.get(), next);
        next->field = 7;
        next->init();
    };
    steps(1);
    EXPECT_TRUE(oldStillThere);
    EXPECT_FALSE(old);
    // The new state is created and initialised before the old one is destroyed at the end of the
    // frame, and its start falls in the next.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"replace 1", "create 2", "init field=7 2", "destroy 1"}));
    steps(1);
    EXPECT_EQ(journal->lines.back(), "start 2");

    // The player lets go of the state at once, while the state's own destruction waits for the
    // step.
    b.player->removeCurrentAI();
    EXPECT_FALSE(b.player->currentAI);
    steps(1);
    EXPECT_EQ(journal->lines.back(), "destroy 2");
}

TEST_F(PlayerBody, CollidersSwitchBetweenTheCapsuleAndTheBodyParts) {
    Body b = makePlayer("p");
    engine::GameObject* leg = b.player->playerLegs[0]->gameObject();
    // The limbs are switched as whole objects, the capsule and the two body colliders by their
    // enabled flag. Used before the first step, after it, and after switching back.
    auto expectDefault = [&] {
        EXPECT_FALSE(leg->activeSelf());
        EXPECT_TRUE(b.player->rootCollider->enabled());
        EXPECT_FALSE(b.player->upBodyCollider->enabled());
        EXPECT_FALSE(b.player->downBodyCollider->enabled());
    };
    expectDefault();
    steps(1);
    EXPECT_TRUE(b.rig->freezeRotation());
    expectDefault();

    b.player->useBodyParts(true);
    EXPECT_TRUE(leg->activeSelf());
    EXPECT_FALSE(b.player->rootCollider->enabled());
    EXPECT_TRUE(b.player->upBodyCollider->enabled());
    EXPECT_TRUE(b.player->downBodyCollider->enabled());
    // While the body parts are in use an animation moves the body, so physics must not.
    EXPECT_TRUE(b.rig->isKinematic());

    b.player->useBodyParts(false);
    expectDefault();
    EXPECT_FALSE(b.rig->isKinematic());
}

TEST_F(PlayerBody, JumpMarkerIsMeasuredUnrotatedAndItsHolderRemoved) {
    Body b = makePlayer("p", {3, 0, 4}, 90);
    // The offset is in the player's own axes: 0.4 ahead of him. Measured in world axes at yaw 90
    // it would have come out as {0.4, 2.2, 0}.
    EXPECT_TRUE(Vector3::Approximately(b.player->jumpUpDetal, {0, 2.2f, 0.4f}, 1e-4f));
    // Measuring must leave him facing the way he was placed.
    EXPECT_TRUE(Vector3::Approximately(b.root->transform()->forward(), Vector3::right, 1e-4f));
    EXPECT_TRUE(b.root->transform()->find("JumpUp")->gameObject()->isDestroyPending());
    steps(1);
    EXPECT_EQ(b.root->transform()->find("JumpUp"), nullptr);
    EXPECT_FALSE(b.root->isDestroyPending());

    // Set before the player is made, because the marker's removal is already pending when
    // makePlayer() returns.
    world.setDeveloperMode(true);  // the editor keeps the marker in view
    Body kept = makePlayer("q", {-3, 0, 4});
    steps(1);
    EXPECT_NE(kept.root->transform()->find("JumpUp"), nullptr);
}

TEST_F(PlayerBody, SideSetsTheLayer) {
    Body b = makePlayer("p");
    b.player->setIsFriend(true);
    EXPECT_TRUE(b.player->isFriend());
    EXPECT_EQ(b.root->layer(), engine::LayerMask::NameToLayer(Layers::FRIEND));
    b.player->setIsFriend(false);
    EXPECT_FALSE(b.player->isFriend());
    EXPECT_EQ(b.root->layer(), engine::LayerMask::NameToLayer(Layers::ENEMEY));
}

TEST_F(PlayerBody, GroundContactSetsGroundedAndLeavingClearsIt) {
    Body b = makePlayer("p", {0, 0.3f, 0});
    // Forced to false so that only the landing can make it true. stepUntil() gives the number of
    // frames taken, above zero when the condition was met.
    b.player->grounded = false;
    int frames = stepUntil([&] { return b.player->grounded; }, 120);
    ASSERT_GT(frames, 0) << "never landed";
    EXPECT_NEAR(b.rig->velocity().y, 0, 0.2f);

    b.rig->setVelocity({0, 6, 0});
    EXPECT_GT(stepUntil([&] { return !b.player->grounded; }, 60), 0);

    // A kinematic body carried off the ground by its animation stays grounded.
    steps(90);
    // A jump at 6 m/s lasts about 2 x 6 / 9.81 = 1.2 s, or 73 frames, so after 90 he is down
    // again.
    ASSERT_TRUE(b.player->grounded);
    b.player->useBodyParts(true);
    b.root->transform()->setPosition({0, 1, 0});
    steps(5);
    EXPECT_TRUE(b.player->grounded);
}

TEST_F(PlayerBody, TowardPosTurnsOnlyOnTheGround) {
    Body b = makePlayer("p");
    steps(1);
    // The target's height of 3 is left out: he faces +x and stays level.
    b.player->towardPos({5, 3, 0}, true);
    EXPECT_TRUE(Vector3::Approximately(b.root->transform()->forward(), Vector3::right, 1e-4f));
    b.player->towardPos({0, 9, 0}, true);  // straight above: no turn
    EXPECT_TRUE(Vector3::Approximately(b.root->transform()->forward(), Vector3::right, 1e-4f));

    // 30 x 1/60 = 0.5 of the 90 degrees between +x and +z leaves him 45 from where he was.
    b.player->towardPos({0, 0, 5});  // lerped by 30 x frame time: half-way in a frame
    float turned = Vector3::Angle(b.root->transform()->forward(), Vector3::right);
    EXPECT_NEAR(turned, 45, 1);

    b.player->grounded = false;
    // Even a turn asked for at once does nothing in the air, so the angle stays what it was.
    b.player->towardPos({-5, 0, 0}, true);
    EXPECT_NEAR(Vector3::Angle(b.root->transform()->forward(), Vector3::right), turned, 1e-3f);
}

TEST_F(PlayerBody, BallTriggersSwitchWithTheSensorObject) {
    Body b = makePlayer("p");
    b.player->toogleBallTriggers(false);
    EXPECT_FALSE(b.trigger->gameObject()->activeSelf());
    b.player->toogleBallTriggers(true);
    EXPECT_TRUE(b.trigger->gameObject()->activeSelf());
}

TEST_F(PlayerBody, TeamMatesCapsuleWidensAFrameAfterStart) {
    Body mate = makePlayer("mate");
    mate.player->setIsFriend(true);
    mate.root->addComponent<SetPlayerCollideRadius>();
    Body opponent = makePlayer("opponent", {3, 0, 0});
    // The opponent carries the same component, so his unchanged radius shows that the side
    // decides. The mate's side is set before the component is added.
    opponent.root->addComponent<SetPlayerCollideRadius>();
    // The first step starts the component and the second one widens the capsule.
    steps(1);
    EXPECT_FLOAT_EQ(mate.player->rootCollider->radius(), 0.3f);
    steps(1);
    EXPECT_FLOAT_EQ(mate.player->rootCollider->radius(), 0.5f);
    EXPECT_FLOAT_EQ(opponent.player->rootCollider->radius(), 0.3f);
}

}  // namespace
