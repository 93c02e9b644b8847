#include "ai/shot/WatchBallAI.h"

#include "ai/StandStillAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickSession.h"

void WatchBallAI::init() {
    standStillAndWatchBall(*this);
}

void WatchBallAI::update() {
    if (checkPaused() || _replaced || !player) return;
    const KickSession* s = fieldai::session();
    const bool decided = s && (s->isWin() || s->isLose());
    if (decided || _passedTime > (time > 0 ? time : STAND_IN_WATCH))
        fieldai::install<PlayerRestoreAI>(*player);
}
