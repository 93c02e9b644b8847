/*
 * Compares the direction from the ball to GameConfig::doorPos with the kicker's forward, both
 * passed through getNoYVec, and accepts angles up to the limit itself.
 */
#include "core/ShootAI.h"

#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"

bool RunShootAI::useRestrainAngle() const {
    Ball* matchBall = Ball::instance();
    if (!matchBall || !myTrans) return false;
    engine::Vector3 toGoal = MatchHelper::getNoYVec(GameConfig::doorPos - matchBall->transform()->position());
    engine::Vector3 facing = MatchHelper::getNoYVec(myTrans->forward());
    return engine::Vector3::Angle(facing, toGoal) <= RESTRAIN_ANGLE;
}
