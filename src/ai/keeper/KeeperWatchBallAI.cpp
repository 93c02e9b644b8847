/*
 * Brakes the keeper to a stand, keeps his eyes on the ball, and hands over to KeeperAI once he has
 * stood for the set time.
 */
#include "ai/keeper/KeeperWatchBallAI.h"

#include "ai/keeper/KeeperAI.h"
#include "engine/core/Time.h"

using engine::Vector3;

void KeeperWatchBallAI::init() {
    _startTime = engine::Time::time();
    setAniBySpeed(true);
    if (playerAct) playerAct->Reset();
    if (keeper) keeper->useBodyParts(false);
}

void KeeperWatchBallAI::onReplace() {
    BaseKeeperAI::onReplace();
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}

void KeeperWatchBallAI::update() {
    if (checkPaused() || !player->grounded || !myRig) return;
    const Vector3 v = myRig->velocity();
    if (v.magnitude() > 0.8f) {
        // Applied each frame: 2 m/s falls below 0.8 in five frames if nothing else pushes him.
        myRig->setVelocity(v * 0.8f);
        // Restarted while he still moves, so the wait counts standing time only.
        _startTime = engine::Time::time();
        if (moveComp) moveComp->rotateToDirection(v, 3);
        return;
    }
    myRig->setVelocity(Vector3::zero);
    if (playerAct) playerAct->setLookAtTarget(ballTrans.get());
    if (time > 0 && engine::Time::time() - _startTime > time) setAI<KeeperAI>()->init();
}
