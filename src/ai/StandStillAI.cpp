/*
 * Stops the player through his mover, unless his body is kinematic, and aims his look at the ball
 * if there is one.
 */
#include "ai/StandStillAI.h"

#include "core/Ball.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Transform.h"

void standStillAndWatchBall(BaseAI& state) {
    if (state.moveComp && state.myRig && !state.myRig->isKinematic()) state.moveComp->stopMoveNow();
    if (state.playerAct) {
        if (Ball* ball = Ball::instance()) state.playerAct->setLookAtTarget(ball->transform());
    }
}
