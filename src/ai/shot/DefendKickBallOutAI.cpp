#include "ai/shot/DefendKickBallOutAI.h"

#include "ai/StandStillAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickSession.h"

void DefendKickBallOutAI::init() {
    standStillAndWatchBall(*this);
}

void DefendKickBallOutAI::update() {
    if (checkPaused() || _replaced || !player) return;
    const KickSession* s = fieldai::session();
    if (!s) return;
    if (s->isWin() || s->isLose() || (!s->isKickBallOut && !s->isEnemeyDribble))
        fieldai::install<PlayerRestoreAI>(*player);
}
