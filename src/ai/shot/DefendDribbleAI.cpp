#include "ai/shot/DefendDribbleAI.h"

#include "ai/StandStillAI.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickSession.h"

void DefendDribbleAI::init() {
    standStillAndWatchBall(*this);
}

void DefendDribbleAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    const KickSession* s = fieldai::session();
    if (!s) return;
    if (s->isWin() || s->isLose()) {
        fieldai::install<PlayerRestoreAI>(*player);
    } else if (!s->isDribble ||
               fieldai::flat(ballTrans->position() - myTrans->position()).magnitude() > GIVE_UP_DIS) {
        fieldai::install<EnemeyPlayerAI>(*player);
    }
}
