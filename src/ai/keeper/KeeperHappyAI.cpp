/*
 * Slows the keeper to a stop, freezes his body and plays the celebration, all in the settle()
 * routine. update() turns him only once settle() has set _turning at its end.
 */
#include "ai/keeper/KeeperHappyAI.h"

#include "core/AniControler.h"

using engine::Vector3;

void KeeperHappyAI::init() {
    setMoveType(PlayerActForKeeper::IDLE_MOVE);
    setAniBySpeed(true);
    startRoutine(settle());
}

engine::Routine KeeperHappyAI::settle() {
    co_await engine::nextFrame();
    for (;;) {
        // Damping applies only on the ground. From 2 m/s, 2% off per frame takes about 35 frames
        // to get under 1 m/s.
        if (player->grounded) {
            if (myRig->velocity().sqrMagnitude() <= 1) break;
            myRig->setVelocity(myRig->velocity() * 0.98f);
        }
        co_await engine::nextFrame();
    }
    myRig->setVelocity(Vector3::zero);
    myRig->setIsKinematic(true);
    co_await engine::seconds(0.05f);
    setAniBySpeed(false);
    if (keeper) keeper->useBodyParts(true);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (player->ani) player->ani->crossFadeInFixedTime("KeeperHappy1", 0.1f);
    // Below -0.1 means he faces more than about 96 degrees away from the pitch.
    _turning = Vector3::Dot(myTrans->forward(), Vector3::back) < -0.1f;
}

void KeeperHappyAI::update() {
    if (checkPaused() || !_turning || !moveComp) return;
    moveComp->rotateToDirection(Vector3::back, 10);
}
