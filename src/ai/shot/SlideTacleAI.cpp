#include "ai/shot/SlideTacleAI.h"

#include <algorithm>

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/PlayerAct.h"

void SlideTacleAI::init() {
    const engine::Vector3 d = fieldai::flat(targetPos - myTrans->position());
    if (d.sqrMagnitude() > 0) myTrans->setForward(d);
    if (myRig && player) myRig->setVelocity(d.normalized() * std::min(d.magnitude() * 2, player->maxSpd));
    if (playerAct) playerAct->setAniControlBySpeed(false);
    fieldai::playThen(*this, "SlideTacle_R", [this] {
        if (player) fieldai::install<PlayerRestoreAI>(*player);
    });
}
