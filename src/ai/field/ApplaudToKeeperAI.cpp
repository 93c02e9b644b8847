/*
 * Brings an opponent to a stop and has him applaud his keeper, in one routine started by init().
 * Animation by speed stays on while he slows down and is switched off before the applause, which
 * plays once. He then keeps turning to the keeper until another state replaces this one.
 */
#include "ai/field/ApplaudToKeeperAI.h"

#include "ai/field/FieldAI.h"
#include "core/AniControler.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"

void ApplaudToKeeperAI::init() {
    BaseAI::init();
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
    startRoutine(turnAndApplaud());
}

engine::Routine ApplaudToKeeperAI::turnAndApplaud() {
    co_await engine::nextFrame();
    // Loses 5% of the speed a frame, so 1 m/s drops below 0.5 after 14 frames.
    while (myRig && myRig->velocity().magnitude() >= 0.5f) {
        myRig->setVelocity(myRig->velocity() * 0.95f);
        co_await engine::nextFrame();
        if (_replaced) co_return;
    }
    const ObjectsInScene* objects = ObjectsInScene::instance();
    engine::Ref<engine::GameObject> keeper = objects ? objects->keeper : engine::Ref<engine::GameObject>();
    if (playerAct) {
        playerAct->setAniControlBySpeed(false);
        playerAct->setLookAtTarget(keeper ? keeper->transform() : nullptr);
    }
    // With no keeper the loop is skipped and he just stands.
    for (bool applauding = false; keeper && !_replaced;) {
        const engine::Vector3 at = keeper->transform()->position();
        if (moveComp) moveComp->rotateTo(at, 3);
        if (!applauding &&
            fieldai::angle(myTrans->forward(), fieldai::flat(at - myTrans->position())) < FACING) {
            applauding = true;
            if (player && player->ani) player->ani->play("Applaud");
        }
        co_await engine::nextFrame();
    }
}
