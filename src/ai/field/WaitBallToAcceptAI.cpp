#include "ai/field/WaitBallToAcceptAI.h"

#include "ai/KickCommands.h"
#include "core/APlayer.h"
#include "core/KickSession.h"

void WaitBallToAcceptAI::start() {
    KickSession* session = KickSession::instance();
    if (!session || !player || _replaced) return;
    session->lastHitBallPlayer = gameObject();
    session->setHoldingBallTeamMate(gameObject());
    session->isFirstBallReady = true;
    KickCommands::setShootAI(*player);
    if (!session->onRecieveBallHandler.empty()) session->onRecieveBallHandler.invoke();
}
