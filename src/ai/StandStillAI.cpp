#include "ai/StandStillAI.h"

#include "core/Ball.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Transform.h"

void StandStillAI::init() {
    if (moveComp && myRig && !myRig->isKinematic()) moveComp->stopMoveNow();
    if (playerAct) {
        if (Ball* ball = Ball::instance()) playerAct->setLookAtTarget(ball->transform());
    }
}
