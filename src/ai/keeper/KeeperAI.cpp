#include "ai/keeper/KeeperAI.h"

#include <algorithm>

#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/core/Transform.h"

using engine::Vector3;

Vector3 KeeperAI::getStandPoint(float ratio) {
    const Vector3 door = MatchHelper::getNoYVec(GameConfig::doorPos);
    if (_standDis < 0) _standDis = (MatchHelper::getNoYVec(transform()->position()) - door).magnitude();
    const Ball* matchBall = Ball::instance();
    const Vector3 toBall =
        matchBall ? MatchHelper::getNoYVec(matchBall->transform()->position()) - door : Vector3{0, 0, -1};
    Vector3 p = door + toBall.normalized() * _standDis;
    const float offAxis = Vector3::Angle(toBall, Vector3{0, 0, -1});
    const float side = toBall.x < 0 ? -1.0f : 1.0f;
    p.x += side * ratio * GameConfig::doorWidth * 0.5f * (offAxis / 90.0f);
    p.z = std::min(p.z, door.z - 0.5f);
    p.y = 0;
    return p;
}
