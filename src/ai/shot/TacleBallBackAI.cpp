#include "ai/shot/TacleBallBackAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"

void TacleBallBackAI::init() {
    if (myRig) myRig->setIsKinematic(true);
    if (basePlayer) basePlayer->useBodyParts(true);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    const bool right =
        ballTrans && engine::Vector3::Dot(ballTrans->position() - myTrans->position(), myTrans->right()) > 0;
    fieldai::playThen(
        *this, right ? "TacleBall_Back_R" : "TacleBall_Back_L",
        [this] {
            if (basePlayer) basePlayer->useBodyParts(false);
            if (player) fieldai::install<PlayerRestoreAI>(*player);
        },
        fieldai::Fade::FIXED, 0.15f);
}
