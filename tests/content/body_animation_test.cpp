#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BodyRig.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace {

struct Contacts : engine::Component, engine::AnimationEventListener {
    std::vector<int> frames;
    int frame = 0;
    void lateUpdate() override { ++frame; }
    void onAnimationEvent(const engine::AnimationEvent& e, const std::string& state) override {
        if (e.name == "contact") frames.push_back(frame);
        last = state;
    }
    std::string last;
};

// The bodies' animators as the game drives them, a frame at a time.
class BodyAnimation : public ::testing::Test {
protected:
    engine::Animator* player() { return body(buildPlayerBody(world)); }
    engine::Animator* keeper() { return body(buildKeeperBody(world)); }
    engine::Animator* body(engine::GameObject* go) {
        go->getComponent<engine::Rigidbody>()->setIsKinematic(true);
        auto* a = go->transform()->find("Model")->gameObject()->getComponent<engine::Animator>();
        world.step();
        return a;
    }
    // Frames until the animator's current state is name (at most limit).
    int framesUntil(engine::Animator* a, const std::string& name, int limit = 300) {
        for (int f = 1; f <= limit; ++f) {
            world.step();
            if (a->currentStateName() == name) return f;
        }
        return -1;
    }
    engine::World world;
};

// A strike's contact event fires on its frame, and the strike is still the current state when it reaches
// its end (the game's done check), before it passes into "Stand".
TEST_F(BodyAnimation, StrikeHitsOnItsFrameAndEndsInStand) {
    engine::Animator* a = player();
    a->setBool("RunOrStandBool", false);
    auto* contacts = a->gameObject()->addComponent<Contacts>();
    a->play("ShootStright_R", 0);
    int length = static_cast<int>(a->stateLength("ShootStright_R") * 60 + 0.5f);
    bool sawEnd = false;
    for (int f = 0; f < length + 2 && !sawEnd; ++f) {
        world.step();
        sawEnd = a->isCurrentState("ShootStright_R") && a->currentNormalizedTime() >= 1;
    }
    EXPECT_TRUE(sawEnd);
    ASSERT_EQ(contacts->frames.size(), 1u);
    EXPECT_EQ(contacts->frames[0], 19);
    EXPECT_EQ(contacts->last, "ShootStright_R");
    EXPECT_GT(framesUntil(a, "Stand", 30), 0);
}

// Reset hands any state back to the speed blend; the run-time triggers play over it and return to it.
TEST_F(BodyAnimation, PlayerFollowsResetTriggersAndBools) {
    engine::Animator* a = player();
    a->play("PlayerSad2", 0);
    world.runFrames(10);
    a->setTrigger("Reset");
    EXPECT_GT(framesUntil(a, "StandOrRun", 30), 0);

    struct Row {
        const char* trigger;
        const char* state;
    };
    const Row rows[] = {{"RunStagger2", "RunStagger"},  {"RunStagger", "RunStagger"},
                        {"RunJump", "RunJump"},         {"ChestAccept", "ChestAccept"},
                        {"KneeAccept2", "KneeAccept2"}, {"FootAccept", "FootAccept"}};
    for (const Row& r : rows) {
        a->setFloat("Speed", 0.8f);
        a->setTrigger(r.trigger);
        EXPECT_GT(framesUntil(a, r.state, 10), 0) << r.trigger;
        EXPECT_GT(framesUntil(a, "StandOrRun", 90), 0) << r.state << " never returns to the run";
    }
    a->setBool("DefendStandBool", true);
    EXPECT_GT(framesUntil(a, "DefenceStand", 30), 0);
    a->setBool("DefendWalkBool", true);
    EXPECT_GT(framesUntil(a, "DefenceWalk", 30), 0);
    a->setBool("DefendWalkBool", false);
    EXPECT_GT(framesUntil(a, "DefenceStand", 30), 0);
    a->setBool("DefendStandBool", false);
    EXPECT_GT(framesUntil(a, "StandOrRun", 30), 0);
}

// What the game holds stays held: reactions, wall jumps in the air, the keeper's saves and catches.
TEST_F(BodyAnimation, HeldStatesNeverLeaveByThemselves) {
    engine::Animator* p = player();
    p->setBool("RunOrStandBool", false);
    for (const char* s :
         {"PlayerSad2", "WallJump1", "Wall3", "JumpUp", "PlayerCeleSlide", "AcceptBallLow_R"}) {
        p->play(s, 0);
        world.runFrames(300);
        EXPECT_EQ(p->currentStateName(), s);
    }
    engine::Animator* k = keeper();
    for (const char* s :
         {"StandHoldTop", "SaveLowFly", "SaveLowHitGround", "JumpUpGroundDown2", "KeeperSad3"}) {
        k->play(s, 0);
        world.runFrames(2);  // shown at its start the frame it is played, one frame on after that
        if (std::string(s) == "StandHoldTop") {
            EXPECT_GE(k->currentNormalizedTime(), 1.0f / 23 - 1e-4f);
        }
        world.runFrames(300);
        EXPECT_EQ(k->currentStateName(), s);
    }
}

// The keeper's move sets: Reset goes to the one switched on, the stand trigger sets him and lets him go.
TEST_F(BodyAnimation, KeeperMoveSets) {
    engine::Animator* k = keeper();
    k->setBool("MoveHorOrStandBool", true);
    EXPECT_GT(framesUntil(k, "KeeperMoveHor", 30), 0);
    k->play("SaveCloseLow", 0);
    k->setTrigger("Reset");
    EXPECT_GT(framesUntil(k, "KeeperMoveHor", 30), 0);
    k->setBool("MoveHorOrStandBool", false);
    k->setBool("RunOrIdleBool", true);
    EXPECT_GT(framesUntil(k, "IdleOrRun", 30), 0);
    k->setTrigger("StandTrigger");
    EXPECT_GT(framesUntil(k, "KeeperStandSet", 10), 0);
    EXPECT_GT(framesUntil(k, "IdleOrRun", 90), 0);
    EXPECT_NEAR(k->getFloat("HorSpeed"), 0.5f, 1e-6f);  // standing still until the game says otherwise
}

}  // namespace
