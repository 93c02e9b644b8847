/*
 * Measures the hand offsets of the save poses and switches the keeper's colliders between one root
 * capsule and separate hand, leg and body parts. Waking reads the markers, the part lists and the
 * capsule once, so they have to be assigned by then. The capsule's size noted at that moment is
 * what the short capsule is later undone with.
 */
#include "core/Keeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {

constexpr float kShortHeight = 1.2f;
constexpr float kShortCenterY = 1.0f;

// Whole objects are switched here, whereas for the root and body colliders only the component is
// toggled. Empty references are skipped.
void activate(const std::vector<engine::Ref<KeeperHand>>& parts, bool value) {
    for (const auto& part : parts) {
        if (part) part->gameObject()->setActive(value);
    }
}

}  // namespace

void Keeper::awake() {
    APlayer::awake();
    isKeeper = true;
    allHands.clear();
    for (const auto* list : {&keeperHands, &keeperLegs, &keeperUpDownBodyParts})
        allHands.insert(allHands.end(), list->begin(), list->end());
    measureSavePoses();
    // The restore in useShortRootCollider relies on these two values; a capsule assigned after
    // this point would be given height 0.
    if (rootCollider) {
        _orgRootColliderCenter = rootCollider->center();
        _orgRootColliderHeight = rootCollider->height();
    }
}

void Keeper::measureSavePoses() {
    const engine::Quaternion rotation = myTrans->rotation();
    // Markers beneath him turn with him, so his rotation is cleared while measuring. With the body
    // at (3, 0, 10), a marker at (4, 1.5, 10) gives the offset (1, 1.5, 0).
    myTrans->setRotation(engine::Quaternion::identity);
    const Vector3 origin = myTrans->position();
    struct Pose {
        engine::Transform* marker;
        Vector3* offset;
    };
    const Pose poses[] = {{saveLowTrans.get(), &saveLowDetal},   {saveMiddleTrans.get(), &saveMiddleDetal},
                          {saveHighTrans.get(), &saveHighDetal}, {saveTopTrans.get(), &saveTopDetal},
                          {saveBackTrans.get(), &saveBackDetal}, {saveBackTrans2.get(), &saveBackDetal2},
                          {saveNearTrans.get(), &saveNearDetal}, {jumpUpTrans.get(), &jumpUpDetal}};
    for (const Pose& p : poses) {
        // A pose without a marker keeps the offset it had, which is zero by default.
        if (p.marker)
            *p.offset = p.marker->position() - origin;
        else
            engine::Log::warning("Keeper on " + name() + ": a save pose has no marker");
    }
    myTrans->setRotation(rotation);
    // The holder is found through the jump marker alone, so without that marker nothing is
    // removed. Developer mode keeps the markers as well.
    if (!jumpUpTrans || world().developerMode()) return;
    // The markers' holder is only for measuring; never the keeper himself.
    engine::Transform* holder = jumpUpTrans->parent();
    // Destroying the holder takes everything beneath it along, so it must come after the measuring
    // and is skipped when the keeper hangs below it.
    if (holder && !myTrans->isChildOf(holder)) engine::destroy(holder->gameObject());
}

void Keeper::useRootCollider(bool value) {
    if (rootCollider) rootCollider->setEnabled(value);
}

void Keeper::useUpBodyCollider(bool value) {
    if (upBodyCollider) upBodyCollider->setEnabled(value);
}

void Keeper::useUpAndDownBodyCollider(bool value) {
    if (downBodyCollider) downBodyCollider->setEnabled(value);
    useUpBodyCollider(value);
}

void Keeper::useHandCollider(bool value) {
    activate(keeperHands, value);
}

void Keeper::useLegCollider(bool value) {
    activate(keeperLegs, value);
}

void Keeper::useDefaultCollider() {
    useHandCollider(false);
    useLegCollider(false);
    useRootCollider(true);
    useUpAndDownBodyCollider(false);
}

void Keeper::useBodyParts(bool value) {
    if (value) {
        useHandCollider(true);
        useLegCollider(true);
        useUpAndDownBodyCollider(true);
        useRootCollider(false);
    } else {
        useDefaultCollider();
    }
    if (rig) rig->setIsKinematic(value);
}

void Keeper::useShortRootCollider(bool value) {
    if (!rootCollider) return;
    Vector3 c = rootCollider->center();
    if (value) {
        rootCollider->setHeight(kShortHeight);
        // Only the centre's height changes. Centred at 1.0 with a height of 1.2, the capsule spans
        // 0.4 to 1.6 above the body's origin.
        rootCollider->setCenter({c.x, kShortCenterY, c.z});
    } else {
        rootCollider->setHeight(_orgRootColliderHeight);
        rootCollider->setCenter({c.x, _orgRootColliderCenter.y, c.z});
    }
}

Vector3 Keeper::handsCenter() const {
    // If either hand is missing the body's own position stands in, and zero if there is no body
    // either.
    if (!handL || !handR) return myTrans ? myTrans->position() : Vector3::zero;
    return (handL->position() + handR->position()) * 0.5f;
}
