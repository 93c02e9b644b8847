/*
 * Waits two frames, then passes the horizontal distance to the ball, its speed and its height to
 * KeeperSaveRules::pickUpBall, whose answer picks between the pick-up and celebration AIs.
 */
#include "ai/keeper/KeeperAIWhenLose.h"

#include "ai/keeper/KeeperHappyAI.h"
#include "ai/keeper/KeeperPickUpBallAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/MatchHelper.h"

void KeeperAIWhenLose::init() {
    startRoutine(choose());
}

engine::Routine KeeperAIWhenLose::choose() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    const engine::Vector3 b = ballPos();
    const float dis = MatchHelper::getNoYVec(b - myPos()).magnitude();
    if (KeeperSaveRules::pickUpBall(dis, ballVel().magnitude(), b.y))
        setAI<KeeperPickUpBallAI>()->init();
    else
        setAI<KeeperHappyAI>()->init();
}
