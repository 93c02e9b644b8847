#include "ai/shot/ShootFreeKickAI.h"

#include "ai/KickerStandInAI.h"
#include "ai/StandStillAI.h"
#include "controls/Shoot.h"
#include "core/Ball.h"
#include "core/KickSession.h"

void ShootFreeKickAI::init() {
    if (myTrans) placeBehindBall(*myTrans, RUN_DIS);
    if (KickSession* session = KickSession::instance()) {
        session->lastAction = ShootType::FREE_KICK;
        session->isFirstBallReady = true;
        session->setHoldingBallTeamMate(gameObject());
        session->lastHitBallPlayer = gameObject();
    }
    standStillAndWatchBall(*this);
}

// From the frame after init, so the shot input made with the scene is listening.
void ShootFreeKickAI::start() {
    startRoutine(takeShot());
}

engine::Routine ShootFreeKickAI::takeShot() {
    KickSession* session = KickSession::instance();
    if (!session) co_return;
    session->onRecieveBallHandler.invoke();
    co_await engine::until([] {
        const KickSession* s = KickSession::instance();
        return !s || s->touchedBigBall || s->dontCatchBall;
    });
    Ball* matchBall = Ball::instance();
    if (Shoot* shoot = matchBall ? matchBall->getComponent<Shoot>() : nullptr)
        shoot->realShoot(ShootAction::NORMAL, SHOOT_ANI);
}
