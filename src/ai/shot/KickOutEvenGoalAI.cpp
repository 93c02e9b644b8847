/*
 * Each update projects the line from this player through the ball onto the goal plane and chases
 * while that point lies between the posts. Reaching the ball hands over to KickBallOutAI;
 * otherwise the end-of-kick command runs.
 */
#include "ai/shot/KickOutEvenGoalAI.h"

#include <cmath>

#include "ai/KickCommands.h"
#include "ai/shot/KickBallOutAI.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"

using engine::Vector3;

void KickOutEvenGoalAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(true);
}

void KickOutEvenGoalAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    const Vector3 goal = GameConfig::doorPos;
    const Vector3 b = ballTrans->position();
    // The direction is the player's own line to the ball, not the ball's velocity.
    const Vector3 x =
        MatchHelper::getCollidePlanelPoint(myTrans->position(), b - myTrans->position(), goal, Vector3::back);
    const bool inMouth = std::abs(x.x - goal.x) <= GameConfig::doorWidth / 2 - MOUTH_MARGIN;
    // A ball 0.5 m past goal.z is still chased; at 0.65 m it is given up.
    if (inMouth && b.z < goal.z + OVER_LINE) {
        if (moveComp) moveComp->moveUpdate(b, player->maxSpd, 0.15f, ArriveMoveEnum::PRE_DECELERATE);
        if (StateUtil::flatDis(b, myTrans->position()) <= REACH) StateUtil::install<KickBallOutAI>(*player);
        return;
    }
    KickCommands::setWinOrLose(*player, true);
}
