#include "core/ShootAI.h"

#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"

bool RunShootAI::useRestrainAngle() const {
    Ball* ball = Ball::instance();
    if (!ball || !myTrans) return false;
    engine::Vector3 toGoal = MatchHelper::getNoYVec(GameConfig::doorPos - ball->transform()->position());
    engine::Vector3 facing = MatchHelper::getNoYVec(myTrans->forward());
    return engine::Vector3::Angle(facing, toGoal) <= RESTRAIN_ANGLE;
}
