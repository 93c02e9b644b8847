#include "ai/shot/WaitToKickBallOutAI.h"

#include "core/PlayerAct.h"

void WaitToKickBallOutAI::init() {
    if (playerAct && ballTrans) playerAct->setLookAtTarget(ballTrans.get());
    startRoutine(waitForBall());
}

engine::Routine WaitToKickBallOutAI::waitForBall() {
    co_await NotPause();
    co_await engine::seconds(time);
    co_await NotPause();
    KickBallOutAI::init();
}
