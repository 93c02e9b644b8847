#include "ai/shot/DefendShootAI.h"

#include "ai/StandStillAI.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"

void DefendShootAI::init() {
    addCollideBallHandler([this] { onHitBall(); });
    addCollideBallStayHandler([this] { onHitBall(); });
    if (myRig && myRig->velocity().magnitude() <= STAND_SPD && playerAct) playerAct->setDefendStand(true);
    standStillAndWatchBall(*this);
}

void DefendShootAI::onHitBall() {
    const KickSession* s = fieldai::session();
    if (_replaced || !player || !s || s->shootedNum == 0) return;
    fieldai::install<EnemeyHitBallAI>(*player);
}

void DefendShootAI::update() {
    if (checkPaused() || _replaced || !player) return;
    const KickSession* s = fieldai::session();
    if (!s) return;
    const bool decided = s->isWin() || s->isLose();
    const bool shotGone = s->shootedNum > 0 && engine::Time::time() - s->shootTime > STAND_IN_HOLD;
    if (decided || shotGone) {
        if (playerAct) playerAct->setDefendStand(false);
        fieldai::install<PlayerRestoreAI>(*player);
    }
}
