/*
 * Steers the keeper to the ball's current place each frame at up to his top speed, and hands him
 * over to the holding AI at the first touch at least 0.2 s after the shot.
 */
#include "ai/keeper/KeeperPickUpBallAI.h"

#include "ai/keeper/KeeperHoldBallAI.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"

void KeeperPickUpBallAI::init() {
    addHitBallHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
    addHitBallStayHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
}

void KeeperPickUpBallAI::update() {
    if (checkPaused() || !keeper || !moveComp) return;
    setMoveType(PlayerActForKeeper::IDLE_MOVE);
    moveComp->moveUpdate(ballPos(), keeper->maxSpd, 0.3f, ArriveMoveEnum::PRE_DECELERATE);
}

void KeeperPickUpBallAI::onHitBall(TouchPoint touchPoint) {
    const KickSession* s = session();
    if (_replaced || !s || engine::Time::time() - s->shootTime < 0.2f) return;
    auto* hold = setAI<KeeperHoldBallAI>();
    // The new AI gets its touch point before init() runs.
    hold->holdPoint = touchPoint;
    hold->init();
}
