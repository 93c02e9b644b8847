#include "ai/field/UrgentAcceptBallAI.h"

#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"

void UrgentAcceptBallAI::init() {
    if (!player) return;
    WatchBallAI* watch = player->setAI<WatchBallAI>();
    watch->noDefendStand = true;
    watch->init();
}
