/*
 * Brakes the player first, then turns him and his gaze to the ball, and hands him to his next
 * state once he faces it within 20 degrees. A decided session gives the win or lose reaction,
 * anything else PlayerRestoreAI.
 */
#include "ai/field/TurnToBallAI.h"

#include "ai/KickCommands.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"

void TurnToBallAI::lateUpdate() {
    if (_replaced || !player || !myRig || !ballTrans) return;
    if (myRig->velocity().magnitude() > 0.5f) {
        // A tenth of the speed goes in each frame, and the return holds back the turn meanwhile:
        // from 2 m/s it takes 14 frames to fall below 0.5.
        myRig->setVelocity(myRig->velocity() * 0.9f);
        return;
    }
    const engine::Vector3 b = ballTrans->position();
    if (moveComp) moveComp->rotateTo(b, 3.5f);
    if (playerAct) playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), b, 5, false);
    if (fieldai::angle(fieldai::flat(myTrans->forward()), fieldai::flat(b - myTrans->position())) >= 20)
        return;
    const KickSession* s = fieldai::session();
    if (s && (s->isWin() || s->isLose()))
        KickCommands::setWinOrLose(*player, true);
    else
        fieldai::install<PlayerRestoreAI>(*player);
}
