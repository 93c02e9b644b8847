#include "content/ScriptedKickShot.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;

Vector3 ScriptedKickShot::launchVelocity(Vector3 start, Vector3 target, float t, float gravity) {
    Vector3 v = (target - start) / t;
    v.y -= 0.5f * gravity * t;
    return v;
}

void ScriptedKickShot::start() {
    invoke(
        "shoot", [this] { shoot(); }, shootAt);
}

void ScriptedKickShot::shoot() {
    Ball* ball = Ball::instance();
    BallBody* body = ball ? ball->getComponent<BallBody>() : nullptr;
    if (!body) return;
    const Vector3 from = body->position();
    const Vector3 target{from.x < 0 ? -targetX : targetX, targetY, targetZ};
    body->setKinematic(false);
    body->setVelocity(launchVelocity(from, target, flightTime, ball->realGravity()));
    body->setAngularVelocity(Vector3::zero);
    ball->setOnlyCollideGround(false);
    ball->grounded = false;
    ball->reset();
    KickSession* session = KickSession::instance();
    if (!session) return;
    session->setPlaying(true);
    session->isFirstBallReady = true;
    session->touchedBigBall = true;
    session->playerControlTime += 1;
    session->shootedNum += 1;
    session->shootTime = engine::Time::time();
    session->lastShootPos = from;
    session->lastShootAni = shootAni;
    session->setHoldingBallTeamMate(session->playerKicker.get());
    session->lastHitBallPlayer = session->playerKicker;
}
