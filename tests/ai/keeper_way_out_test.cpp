// The keeper's waits on a landing or on a clip's end always end: held in the air he still comes down from
// a catch, a jump or a free jump, and a turn on the ground whose end is never heard still gets him up.
#include <functional>

#include "Warnings.h"
#include "ai/KeeperShots.h"
#include "ai/field/FieldAI.h"
#include "ai/keeper/KeeperFreeJumpAI.h"
#include "ai/keeper/KeeperJumpUpAI.h"
#include "core/AniControler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {

class KeeperWayOut : public KeeperShotsTest {
protected:
    // Up in the air, and kept there: no ground contact ever comes.
    void holdInTheAir() {
        const Vector3 p = keeperPos();
        if (p.y < 1.5f) keeperObject->transform()->setPosition({p.x, 1.5f, p.z});
        keeper->rig->setUseGravity(false);
        if (!keeper->rig->isKinematic()) keeper->rig->setVelocity(Vector3::zero);
        keeper->grounded = false;
    }
    const APlayer& player() const { return *keeper; }
};

TEST_F(KeeperWayOut, AKeeperWhoNeverLandsStillComesDown) {
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> over;
    };
    const Case cases[] = {
        {"a catch in the air: the kick is lost",
         [this] {
             shoot(keeperPos() + Vector3{0, 0, -1}, {0, 0, 3});
             session->shootTime -= 1;  // long enough ago to be caught
             keeper->setAI<KeeperHoldBallAI>()->init();
         },
         [this] { return session->isLose(); }},
        {"a free jump", [this] { keeper->setAI<KeeperFreeJumpAI>()->init(); },
         [this] { return player().currentAIAs<KeeperRestoreAI>() != nullptr; }},
        {"a jump at a dropping ball", [this] { keeper->setAI<KeeperJumpUpAI>()->init(); },
         [this] { return player().currentAIAs<KeeperRestoreAI>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->revive();
        freshKeeper({0, 0, 20});
        shoot({0, BallTemplate::radius, 20}, {0, 0, 0.5f});  // the kick in play, the ball far off
        session->shootTime -= 1;
        holdInTheAir();
        world.step();
        Warnings warnings;
        c.start();
        EXPECT_TRUE(runUntil(
            [&] {
                holdInTheAir();
                return c.over();
            },
            static_cast<int>((fieldai::LANDING_WAIT + 3) * 60)));
        EXPECT_TRUE(warnings.has("never came"));
        keeper->rig->setUseGravity(true);
    }
}

TEST_F(KeeperWayOut, ATurnOnTheGroundWhoseEndIsNeverHeardStillGetsHimUp) {
    shoot({0, BallTemplate::radius, 20}, {0, 0, 0.5f});  // the kick in play, the ball far off
    Warnings warnings;
    auto* press = keeper->setAI<KeeperPressBallAI>();
    press->flyAniName = "SaveLowFly";
    press->init();
    world.runFrames(2);
    ASSERT_EQ(keeper->ani->animator()->currentStateName(), "SavePressBallTurn");
    keeper->ani->animator()->play("Stand", 0);  // another request takes the animator
    const float length = fieldai::aniLength(*press, "SavePressBallTurn");
    ASSERT_GT(length, 0);
    EXPECT_TRUE(runUntil([&] { return player().currentAIAs<KeeperGetUpAI>() != nullptr; },
                         static_cast<int>((length + 1) * 60)));
    EXPECT_TRUE(warnings.has("never came"));
}

}  // namespace
