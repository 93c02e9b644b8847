/*
 * Moves the kicker behind the ball and notes his kind of shot in the session before the standing
 * state starts.
 */
#include "ai/KickerStandInAI.h"

#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Transform.h"

void placeBehindBall(engine::Transform& kicker, float behind) {
    const Ball* ball = Ball::instance();
    if (!ball) return;
    const engine::Vector3 at = MatchHelper::getNoYVec(ball->transform()->position());
    // With the goal at (0,0,0), the ball at (0,0,10) and behind 2, he stands at (0,0,12).
    const engine::Vector3 away = (at - MatchHelper::getNoYVec(GameConfig::doorPos)).normalized();
    kicker.setPosition(at + away * behind);
}

void KickerStandInAI::init() {
    if (KickSession* session = KickSession::instance()) session->lastAction = _kind;
    if (myTrans) placeBehindBall(*myTrans, _behind);
    StandStillAI::init();
}
