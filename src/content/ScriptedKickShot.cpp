#include "content/ScriptedKickShot.h"

#include "controls/Shoot.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ScriptedKickShot::start() {
    invoke(
        "shoot", [this] { takeShot(target, powerPercent, touchPoint); }, shootAt);
}

void ScriptedKickShot::takeShot(engine::Vector3 target, float power, engine::Vector2 touch) {
    KickSession* session = KickSession::instance();
    Ball* ball = Ball::instance();
    Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr;
    if (!session || !shoot) return;
    engine::Vector3 dir = target - ball->transform()->position();
    dir.y = 0;
    session->shootDir = dir.normalized();
    session->powerPercent = power;
    session->touchPoint = touch;
    session->powerAndDirSelected = true;
    session->choosedTouchPoint = true;
    session->playerControlTime += 1;
    shoot->setBallShootData(session->shootDir, power, touch);
}
