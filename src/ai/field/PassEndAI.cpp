/*
 * Holds players in an idle stance once passing is over, choosing it anew on each update.
 */
#include "ai/field/PassEndAI.h"

#include "ai/field/FieldAI.h"
#include "core/PlayerAct.h"

void PassEndAI::init() {
    BaseAI::init();
    if (player && player->isFriend() && myRig) {
        myRig->setIsKinematic(true);
        myRig->setVelocity(engine::Vector3::zero);
    }
}

void PassEndAI::update() {
    if (!playerAct || !player) return;
    // Speed is tested first: anyone above 0.5 m/s drops the defending pose, and an opponent at
    // rest takes it up within 3 m.
    if (myRig && myRig->velocity().magnitude() > MOVING_SPD) {
        playerAct->setDefendStand(false);
    } else if (player->isFriend()) {
        if (ballTrans) playerAct->setLookAtTarget(ballTrans.get());
    } else if (ballTrans) {
        playerAct->setDefendStand(fieldai::flat(ballTrans->position() - myTrans->position()).magnitude() <
                                  DEFEND_DIS);
    }
}
