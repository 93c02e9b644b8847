#include "ai/shot/ShootFreeKickAI.h"

#include "ai/KickerStandInAI.h"
#include "core/KickSession.h"

void ShootFreeKickAI::init() {
    if (myTrans) placeBehindBall(*myTrans, RUN_DIS);
    if (KickSession* session = KickSession::instance()) {
        session->lastAction = ShootType::FREE_KICK;
        session->isFirstBallReady = true;
        session->setHoldingBallTeamMate(gameObject());
        session->lastHitBallPlayer = gameObject();
    }
    ShootAI::init();
}

// A frame after init, so the shot input made with the scene is listening.
void ShootFreeKickAI::start() {
    if (KickSession* session = KickSession::instance()) session->onRecieveBallHandler.invoke();
}
