/*
 * Keeps the velocity the player had at the start for a random 0.2 to 0.6 s, then lets him run out
 * and installs the recovery state.
 */
#include "ai/field/EnemeyKeeperRunningAfterShootAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/PlayerMove.h"
#include "engine/math/Random.h"

void EnemeyKeeperRunningAfterShootAI::start() {
    BaseAI::start();
    _initVel = myRig ? myRig->velocity() : engine::Vector3::zero;
    startRoutine(keepRunning());
}

engine::Routine EnemeyKeeperRunningAfterShootAI::keepRunning() {
    const float t = engine::Random::Range(0.2f, 0.6f);
    while (_passedTime < t) {
        if (myRig) myRig->setVelocity(_initVel);
        if (moveComp) moveComp->rotateToDirection(_initVel, 4);
        co_await engine::nextFrame();
        if (_replaced) co_return;
    }
    // Nothing drives him any more in this phase; recovery waits until his speed is 0.3 m/s or
    // less, and comes at once without a rig.
    for (;;) {
        if (_replaced) co_return;
        if (!myRig || myRig->velocity().magnitude() <= 0.3f) {
            setAIBack();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void EnemeyKeeperRunningAfterShootAI::setAIBack() {
    if (!_replaced && player) fieldai::install<PlayerRestoreAI>(*player);
}
