/*
 * Picks a shot for a ball that must be struck at once, comparing all free aim points by angle
 * instead of taking the first. Direction, power and touch point go to the session and, when
 * present, to the ball's Shoot component. It finishes by raising touchedBigBall and does not
 * itself write powerAndDirSelected.
 */
#include "controls/AutoSetUrgentShootDataCommand.h"

#include <optional>

#include "controls/Shoot.h"
#include "controls/ShootAimPoints.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/math/Random.h"

using engine::Vector3;

void AutoSetUrgentShootDataCommand::excute(APlayer* player, Vector3 ballPos, Vector3 bestDir) {
    KickSession* session = KickSession::instance();
    if (!player || !session) return;
    // An angle to a zero vector has no meaning, so no preference becomes straight ahead.
    if (bestDir == Vector3::zero) bestDir = Vector3::forward;
    std::optional<Vector3> aim;
    float bestAngle = 0;
    for (const Vector3& point : ShootAimPoints::candidates()) {
        if (!ShootAimPoints::isFree(ballPos, point, KEEPER_RADIUS)) continue;
        const float angle = Vector3::Angle(MatchHelper::getNoYVec(point - ballPos), bestDir);
        // The first free point is taken whatever its angle. With free points at 20, 12 and 12
        // degrees the second wins, since a tie keeps the earlier one.
        if (!aim || angle < bestAngle) {
            aim = point;
            bestAngle = angle;
        }
    }
    const Vector3 target = aim ? *aim : ShootAimPoints::fallback(*player, ballPos);
    session->shootDir = ShootAimPoints::towardGoal(ballPos, target);
    session->powerPercent = engine::Random::Range(0.85f, 0.9f);
    session->touchPoint = {engine::Random::Range(-0.15f, 0.15f), engine::Random::Range(-0.35f, 0.1f)};
    Ball* ball = Ball::instance();
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->setBallShootData(session->shootDir, session->powerPercent, session->touchPoint);
    session->touchedBigBall = true;
}
