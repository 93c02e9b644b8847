#include "ai/field/EnemeyKeeperRunningAfterShootAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "core/APlayer.h"

void EnemeyKeeperRunningAfterShootAI::init() {
    if (myRig) _vel = myRig->velocity();
}

void EnemeyKeeperRunningAfterShootAI::update() {
    if (checkPaused() || _replaced) return;
    if (passedTime() > RUN_TIME) {
        if (player) player->setAI<PlayerRestoreAI>()->init();
        return;
    }
    if (myRig && !myRig->isKinematic()) myRig->setVelocity({_vel.x, myRig->velocity().y, _vel.z});
}
