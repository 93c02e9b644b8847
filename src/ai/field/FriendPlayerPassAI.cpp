/*
 * Limits a team-mate's chase to CHASE_DIS and turns his taking of the ball into a won kick.
 */
#include "ai/field/FriendPlayerPassAI.h"

#include "ai/KickCommands.h"
#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "core/Ball.h"
#include "core/KickSession.h"

bool FriendPlayerPassAI::checkNeedChaseBall() {
    if (__meToBallDisNoY > CHASE_DIS) return false;
    return FriendPlayerAI::checkNeedChaseBall();
}

void FriendPlayerPassAI::onAccepttedBall() {
    if (!player || _replaced) return;
    fieldai::install<AcceptBallAI>(*player);
    KickSession* s = fieldai::session();
    // AcceptBallAI is already installed here, so the striker still receives the ball; just the win
    // and its effects are withheld.
    if (!s || fieldai::isPlayer(*this, s->playerKicker.get()) || s->isLose()) return;
    s->setIsWin(true);
    if (ball) {
        ball->setOnlyCollideGround(true);
        KickCommands::showGetBallEffect(ball->transform()->position());
    }
}
