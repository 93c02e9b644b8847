#include "ai/shot/TacleBallAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/PlayerAct.h"

void TacleBallAI::init() {
    if (myRig) {
        myRig->setVelocity(engine::Vector3::zero);
        myRig->setIsKinematic(true);
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    const bool right = engine::Vector3::Dot(estPos - myTrans->position(), myTrans->right()) > 0;
    fieldai::playThen(*this, right ? "TacleBallFrontLow_R" : "TacleBallFrontLow_L", [this] {
        if (myRig) myRig->setIsKinematic(false);
        if (player) fieldai::install<PlayerRestoreAI>(*player);
    });
}
