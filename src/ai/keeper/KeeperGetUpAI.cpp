/*
 * Gets a lying keeper to his feet through a chain of callbacks. init() makes his body kinematic
 * and plays the get-up clip, onGetUpStart() sets him upright at ground height and starts the carry
 * into "Stand", and onGetUp() gives him back to physics with his default colliders before
 * KeeperRestoreAI takes over.
 */
#include "ai/keeper/KeeperGetUpAI.h"

#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/MatchHelper.h"
#include "core/ToAniWithTransApply.h"

void KeeperGetUpAI::init() {
    // With no clip for this pose, the getUpAniName already set stays in use.
    const std::string chosen = KeeperSaveRules::getUpAni(flyAniName);
    if (!chosen.empty()) getUpAniName = chosen;
    setAniBySpeed(false);
    if (!keeper || !player->ani) return;
    keeper->useHandCollider(false);
    // The callback may fire after this state is gone, so it goes through a checked reference.
    engine::Ref<KeeperGetUpAI> self(this);
    player->ani->play(getUpAniName, nullptr, [self] {
        if (self) self->onGetUpStart();
    });
    if (myRig) myRig->setIsKinematic(true);
    keeper->useRootCollider(false);
    keeper->useUpAndDownBodyCollider(true);
}

void KeeperGetUpAI::onGetUpStart() {
    MatchHelper::standStrightUp(*myTrans);
    if (myRig)
        myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                              engine::RigidbodyConstraints::FreezeRotationZ);
    engine::Vector3 p = myPos();
    p.y = 0;
    myTrans->setPosition(p);
    engine::Ref<KeeperGetUpAI> self(this);
    ToAniWithTransApply::create(myTrans.get(), player->ani->animator(), getUpAniName, "Stand", [self] {
        if (self) self->onGetUp();
    });
}

void KeeperGetUpAI::onGetUp() {
    if (myRig) myRig->setIsKinematic(false);
    keeper->useDefaultCollider();
    unmirror();
    setAI<KeeperRestoreAI>()->init();
}
