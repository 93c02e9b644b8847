/*
 * Sets up a shot at the goal for a given player without any aim input. The session's shot data is
 * filled first, because Shoot is then given those same values; the player is recorded as last
 * hitter and ball holder even when no Shoot is found.
 */
#include "controls/SetToDoorShootDataCoomand.h"

#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

using engine::Random;
using engine::Vector3;

void SetToDoorShootDataCoomand::excute(APlayer* player, Vector3 ballPos) {
    KickSession* session = KickSession::instance();
    if (!player || !session) return;
    // The height difference is dropped, so the direction is level.
    session->shootDir = MatchHelper::getNoYVec(GameConfig::doorPos - ballPos);
    session->powerPercent = Random::Range(0.9f, 1.0f);
    session->touchPoint = {Random::Range(-1.0f, -0.5f), 0};
    session->powerAndDirSelected = true;
    Ball* ball = Ball::instance();
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->setBallShootData(session->shootDir, session->powerPercent, session->touchPoint);
    session->lastHitBallPlayer = player->gameObject();
    session->setHoldingBallTeamMate(player->gameObject());
}
