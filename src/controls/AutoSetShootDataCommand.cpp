/*
 * Chooses aim, power and touch point for a shot without player input and writes them to the
 * session. The ball's Shoot component, when present, receives the same values. The shooter is then
 * recorded as the last to hit the ball and as its holder.
 */
#include "controls/AutoSetShootDataCommand.h"

#include <optional>

#include "controls/Shoot.h"
#include "controls/ShootAimPoints.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

using engine::Random;
using engine::Vector3;

void AutoSetShootDataCommand::excute(APlayer* player, Vector3 ballPos) {
    KickSession* session = KickSession::instance();
    if (!player || !session) return;
    std::optional<Vector3> aim;
    // Candidate order decides: the first free point wins, and the fallback is used only when none
    // is free.
    for (const Vector3& point : ShootAimPoints::candidates()) {
        if (ShootAimPoints::isFree(ballPos, point, KEEPER_RADIUS)) {
            aim = point;
            break;
        }
    }
    const Vector3 target = aim ? *aim : ShootAimPoints::fallback(*player, ballPos);
    session->shootDir = ShootAimPoints::towardGoal(ballPos, target);
    session->powerPercent = Random::Range(0.95f, 1.0f);
    // A low ball is struck under its middle, a high one over it.
    const float side = ballPos.y < 1 ? -1.0f : 1.0f;
    engine::Vector2 touch{Random::Range(-0.3f, 0.3f), side * Random::Range(-0.1f, 0.15f)};
    // The two height checks replace the general range at the extremes. At 0.7 m the vertical touch
    // lies in -0.15 to 0.1, at 1.2 m in -0.1 to 0.15, at 2 m in 0 to 0.35, and at 0.3 m in -0.3 to
    // -0.1.
    if (ballPos.y > 1.5f) touch.y = Random::Range(0.0f, 0.35f);
    if (ballPos.y < 0.5f) touch.y = Random::Range(-0.3f, -0.1f);
    session->touchPoint = touch;
    session->powerAndDirSelected = true;
    Ball* ball = Ball::instance();
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->setBallShootData(session->shootDir, session->powerPercent, touch);
    session->lastHitBallPlayer = player->gameObject();
    session->setHoldingBallTeamMate(player->gameObject());
}
