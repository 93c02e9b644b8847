// The keeper's body from his template: the save poses' hand offsets, the collider switches, the sideways
// step and the contact relays.
#include "ai/KeeperFixture.h"
#include "core/KeeperHand.h"
#include "core/KeeperMove.h"
#include "core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"

using engine::Vector3;

namespace {

// Adds nothing to the shared keeper scene; it only gives these tests a suite name of their own.
class KeeperBody : public KeeperSceneTest {};

TEST_F(KeeperBody, SavePoseOffsetsAreInHisUnrotatedAxes) {
    // A second keeper made inside a turned holder wakes turned.
    engine::GameObject* holder = world.createObject("turned");
    // The holder is inactive while the copy is made, so the keeper wakes only once it is switched
    // on, already turned by 90 degrees. Activating it earlier would measure him unturned.
    holder->setActive(false);
    holder->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::GameObject* turned = world.instantiate(kKeeperTemplate, holder->transform());
    holder->setActive(true);
    const Keeper* k = turned->getComponent<Keeper>();
    // Confirms the turn really reached him; two keepers facing the same way would match even if
    // the offsets were taken in world axes.
    ASSERT_NEAR(Vector3::Angle(turned->transform()->forward(), Vector3::right), 0, 1e-3f);
    // Both arrays are compared by index, so an offset added to one must be added to the other at
    // the same place, and the loop's count raised.
    const Vector3 mine[] = {keeper->saveLowDetal,  keeper->saveMiddleDetal, keeper->saveHighDetal,
                            keeper->saveTopDetal,  keeper->saveBackDetal,   keeper->saveBackDetal2,
                            keeper->saveNearDetal, keeper->jumpUpDetal};
    const Vector3 his[] = {k->saveLowDetal,  k->saveMiddleDetal, k->saveHighDetal, k->saveTopDetal,
                           k->saveBackDetal, k->saveBackDetal2,  k->saveNearDetal, k->jumpUpDetal};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Vector3::Approximately(mine[i], his[i], 1e-4f)) << i;
        // Equality alone would also hold for offsets never measured and left at zero on both
        // keepers; the height rules that out.
        EXPECT_GT(mine[i].y, 0.9f) << i;
    }
    // The dive poses reach to his left; the markers are gone once measured.
    EXPECT_LT(keeper->saveLowDetal.x, -0.3f);
    EXPECT_FALSE(keeperObject->transform()->find(BodyPaths::MARKERS));
    // Fatal on a wrong size because fixed indices follow. The order is part of the contract: hands
    // first, legs from index 2, and a body part last.
    ASSERT_EQ(keeper->allHands.size(), 6u);
    EXPECT_EQ(keeper->allHands[0].get(), keeper->keeperHands[0].get());
    EXPECT_EQ(keeper->allHands[2].get(), keeper->keeperLegs[0].get());
    EXPECT_TRUE(keeper->allHands[5]->isBody);
    EXPECT_FALSE(keeper->allHands[3]->isBody);
}

// The two modes exclude each other: separate part colliders on a kinematic body, or the single
// root capsule on a dynamic one. Both directions are checked because each must undo the other
// completely.
TEST_F(KeeperBody, ColliderSwitches) {
    auto handsOn = [&] { return keeper->keeperHands[0]->gameObject()->activeSelf(); };
    auto legsOn = [&] { return keeper->keeperLegs[1]->gameObject()->activeSelf(); };
    keeper->useBodyParts(true);
    EXPECT_TRUE(handsOn() && legsOn() && keeper->upBodyCollider->enabled() &&
                keeper->downBodyCollider->enabled());
    EXPECT_FALSE(keeper->rootCollider->enabled());
    EXPECT_TRUE(keeper->rig->isKinematic());
    keeper->useBodyParts(false);
    EXPECT_FALSE(handsOn() || legsOn() || keeper->upBodyCollider->enabled() ||
                 keeper->downBodyCollider->enabled());
    EXPECT_TRUE(keeper->rootCollider->enabled());
    EXPECT_FALSE(keeper->rig->isKinematic());

    // Read before the switch, so the restore is held to the template's own size rather than to
    // numbers repeated here.
    const float height = keeper->rootCollider->height();
    const Vector3 center = keeper->rootCollider->center();
    keeper->useShortRootCollider(true);
    EXPECT_FLOAT_EQ(keeper->rootCollider->height(), 1.2f);
    EXPECT_FLOAT_EQ(keeper->rootCollider->center().y, 1);
    keeper->useShortRootCollider(false);
    EXPECT_EQ(keeper->rootCollider->height(), height);
    EXPECT_EQ(keeper->rootCollider->center(), center);
}

TEST_F(KeeperBody, SideStepSlowsInsideItsKeepDistance) {
    auto* move = keeperObject->getComponent<KeeperMove>();
    ASSERT_TRUE(move);
    const Vector3 at = keeperPos();
    // A vertical speed set beforehand shows that the step replaces the whole velocity: both
    // results below have y = 0.
    keeper->rig->setVelocity({0, 3, 0});
    // 0.1 m away with a keep distance of 0.2 m gives half the pace: 4 * 0.1 / 0.2 = 2.
    move->horMoveUpdate(Vector3::back, at + Vector3{0.1f, 0, 0}, 4, 0.2f);
    EXPECT_TRUE(Vector3::Approximately(keeper->rig->velocity(), {2, 0, 0}, 1e-4f));
    // Beyond the keep distance he moves at the full 4 m/s toward the target's side, and the
    // target's extra 0.5 m of height adds no upward speed.
    move->horMoveUpdate(Vector3::back, at + Vector3{-3, 0.5f, 0}, 4, 0.2f);
    EXPECT_TRUE(Vector3::Approximately(keeper->rig->velocity(), {-4, 0, 0}, 1e-4f));
    EXPECT_FLOAT_EQ(keeperHorMoveSpeed(0.2f, 4, 0.2f), 4);
    EXPECT_FLOAT_EQ(keeperHorMoveSpeed(0, 4, 0.2f), 0);
}

TEST_F(KeeperBody, HandRelaysCallWhatTheSaveAssigned) {
    keeper->rig->setIsKinematic(true);
    keeper->useHandCollider(true);
    KeeperHand* right = keeper->keeperHands[1].get();
    world.runFrames(2);
    // From 1.5 m away at 10 m/s the ball needs about 0.15 s to arrive, and the remaining frames
    // let it leave again so the exit can be reported. Spin is cleared so that one throw does not
    // affect the next.
    auto throwAt = [&](Vector3 target) {
        body->setPosition(target + Vector3{0, 0, -1.5f});
        body->setVelocity({0, 0, 10});
        body->setAngularVelocity({});
        world.runFrames(20);
    };
    // Unassigned, a contact does nothing.
    throwAt(right->transform()->position());
    int hits = 0, exits = 0;
    const KeeperHand* heard = nullptr;
    // Both gloves get the same handlers, so the hand passed to the callback is what tells which
    // one was hit.
    for (const auto& hand : keeper->keeperHands) {
        hand->onHitBallHandler = [&](KeeperHand& h) {
            ++hits;
            heard = &h;
        };
        hand->onHitBallExitHandler = [&](KeeperHand&) { ++exits; };
    }
    throwAt(right->transform()->position());
    // Exactly one: a contact that lasts several frames must be reported once when it begins and
    // once when it ends.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(heard, right);
    // The gloves meet the ball and nothing else.
    EXPECT_EQ(right->gameObject()->layer(), Layers::getLayerMask(Layers::ONLY_COLLIDE_BALL));
}

}  // namespace
