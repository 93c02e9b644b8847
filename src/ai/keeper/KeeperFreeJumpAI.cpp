#include "ai/keeper/KeeperFreeJumpAI.h"

#include "ai/keeper/KeeperRestoreAI.h"
#include "core/AniControler.h"

using engine::Vector3;

void KeeperFreeJumpAI::init() {
    if (!keeper) return;
    initForward = myTrans->forward();
    myRig->setVelocity(Vector3{0, keeper->maxJumpSpd, 0} + myRig->velocity() * 0.5f);
    setAniBySpeed(false);
    if (player->ani) player->ani->crossFadeInFixedTime("JumpUpFree", 0.1f);
    startRoutine(checkDrop());
}

engine::Routine KeeperFreeJumpAI::checkDrop() {
    co_await engine::seconds(0.1f);
    while (!player->grounded)
        co_await engine::nextFrame();
    if (player->ani) player->ani->crossFade("JumpUpFreeGetUp", 0.1f);
    co_await engine::seconds(0.5f);
    setAI<KeeperRestoreAI>()->init();
}
