/*
 * Delays the base class's clearance until an approaching ball is nearly there, and adds a random
 * miss to its touch test.
 */
#include "ai/shot/WaitToKickBallOutAI.h"

#include "ai/shot/ClearanceRules.h"
#include "ai/shot/StateUtil.h"
#include "core/Ball.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "levelgen/DifficultyUtil.h"

void WaitToKickBallOutAI::init() {
    startRoutine(waitBallCome());
}

engine::Routine WaitToKickBallOutAI::waitBallCome() {
    const float left = engine::Mathf::Max(time - ClearanceRules::CONTACT_TIME, 0.0f);
    const float t0 = passedTime();
    while (passedTime() - t0 < left)
        co_await engine::nextFrame();
    // The base init() is held back until here, and is skipped if another state took over during
    // the wait.
    if (!_replaced) KickBallOutAI::init();
}

bool WaitToKickBallOutAI::canTouchBall() {
    if (!canTouchBallWithin(getSafeDis())) return false;
    const float s = ball ? StateUtil::flat(ball->ballVel).magnitude() : 0.0f;
    // A miss ratio of 0.2 fails about one draw in five.
    return engine::Random::value() >= DifficultyUtil::getEnemeyHandleBallMissRatio(s);
}
