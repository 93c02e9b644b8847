/*
 * Switches an outfield player between two collider sets and measures his jump offset. Waking
 * measures the offset and then selects the default set: root collider on, legs and body parts off.
 * useBodyParts swaps the sets and makes the body kinematic along with them. Choosing a side also
 * sets the layer and, for an opponent, provides the contact relay.
 */
#include "core/BasePlayer.h"

#include "core/EnemeyCollideBallDetector.h"
#include "core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

void BasePlayer::awake() {
    APlayer::awake();
    measureJumpUp();
    useDefaultCollider();
}

void BasePlayer::start() {
    APlayer::start();
    if (rig) rig->setFreezeRotation(true);
    useLegCollider(false);
}

// The player is turned to identity for the reading, so the offset comes out in his own unrotated
// axes whichever way he faces, and then turned back. Without a marker jumpUpDetal stays zero.
void BasePlayer::measureJumpUp() {
    if (!jumpUpTrans) {
        engine::Log::warning("BasePlayer on " + name() + ": no jump marker");
        return;
    }
    engine::Quaternion rotation = myTrans->rotation();
    myTrans->setRotation(engine::Quaternion::identity);
    jumpUpDetal = jumpUpTrans->position() - myTrans->position();
    myTrans->setRotation(rotation);
    // In developer mode the marker's holder is kept.
    if (world().developerMode()) return;
    // The marker's holder is only for measuring; never the player himself.
    engine::Transform* holder = jumpUpTrans->parent();
    if (holder && !myTrans->isChildOf(holder)) engine::destroy(holder->gameObject());
}

// Calling it again with false adds no second relay.
void BasePlayer::setIsFriend(bool value) {
    APlayer::setIsFriend(value);
    gameObject()->setLayer(Layers::getLayerMask(value ? Layers::FRIEND : Layers::ENEMEY));
    // The opponents' states hear the ball strike the body through it; it stays for the body's life.
    if (!value && !getComponent<EnemeyCollideBallDetector>())
        gameObject()->addComponent<EnemeyCollideBallDetector>();
}

void BasePlayer::useBodyParts(bool value) {
    if (value) {
        useLegCollider(true);
        useUpAndDownBodyCollider(true);
        useRootCollider(false);
    } else {
        useDefaultCollider();
    }
    if (rig) rig->setIsKinematic(value);
}

void BasePlayer::useDefaultCollider() {
    useLegCollider(false);
    useRootCollider(true);
    useUpAndDownBodyCollider(false);
}

// Legs are switched as whole objects, whereas the root and body parts only have their colliders
// enabled or disabled.
void BasePlayer::useLegCollider(bool value) {
    for (const auto& leg : playerLegs) {
        if (leg) leg->gameObject()->setActive(value);
    }
}

void BasePlayer::useUpAndDownBodyCollider(bool value) {
    if (upBodyCollider) upBodyCollider->setEnabled(value);
    if (downBodyCollider) downBodyCollider->setEnabled(value);
}

void BasePlayer::useRootCollider(bool value) {
    if (rootCollider) rootCollider->setEnabled(value);
}
