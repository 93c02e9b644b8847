/*
 * Gathers the sibling components on waking, retires the old AI state when a new one comes, and
 * keeps grounded current from contacts with the ground layer. grounded in turn gates towardPos, so
 * a player in the air keeps his facing.
 */
#include "core/APlayer.h"

#include "core/AniControler.h"
#include "core/BallTrigger.h"
#include "core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"

using engine::Quaternion;
using engine::Vector3;

void APlayer::awake() {
    myTrans = transform();
    ani = getComponent<AniControler>();
    groundLayer = Layers::getLayerMask(Layers::GROUND);
    trigger = getComponentInChildren<BallTrigger>(true);
    rig = getComponent<engine::Rigidbody>();
    rootCollider = getComponent<engine::CapsuleCollider>();
}

void APlayer::removeCurrentAI() {
    BaseAI* old = currentAI.get();
    if (!old) return;
    // The old state hears of its replacement while currentAI still points at it; the reference is
    // cleared last.
    old->onReplace();
    engine::destroy(old);
    currentAI.reset();
}

void APlayer::towardPos(Vector3 target, bool rightNow) {
    if (!grounded) return;
    Vector3 dir = target - myTrans->position();
    dir.y = 0;
    // A target straight above or below gives no direction to look in.
    if (dir.sqrMagnitude() == 0) return;
    Quaternion want = Quaternion::LookRotation(dir);
    if (rightNow) {
        myTrans->setRotation(want);
    } else {
        // At 60 frames a second the factor is 30 / 60 = 0.5, so each call closes about half of the
        // remaining turn.
        myTrans->setRotation(Quaternion::Lerp(myTrans->rotation(), want, 30 * engine::Time::deltaTime()));
    }
}

void APlayer::toogleBallTriggers(bool value) {
    if (trigger) trigger->gameObject()->setActive(value);
}

void APlayer::onCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& c : collision.contacts) {
        engine::Collider* other = c.otherCollider.get();
        if (!other || other->gameObject()->layer() != groundLayer) continue;
        if (rig) {
            Vector3 v = rig->velocity();
            // Landing takes away the vertical speed and keeps the run across the ground.
            rig->setVelocity({v.x, 0, v.z});
        }
        grounded = true;
        return;
    }
}

void APlayer::onCollisionExit(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.get();
    if (!other || other->gameObject()->layer() != groundLayer) return;
    // A kinematic body stays grounded when it loses contact, so code that moves it by hand can
    // still turn it.
    if (!rig || !rig->isKinematic()) grounded = false;
}
