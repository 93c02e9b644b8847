#include "ai/field/EnemeyHitBallAI.h"

#include "ai/StandStillAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/APlayer.h"

void EnemeyHitBallAI::init() {
    standStillAndWatchBall(*this);
}

void EnemeyHitBallAI::update() {
    if (checkPaused() || _replaced) return;
    if (passedTime() > WATCH_TIME && player) player->setAI<PlayerRestoreAI>()->init();
}
