/*
 * Fires the same shot again and again: each call puts the ball back on its spot with a fixed
 * velocity and spin and records the shot in the session.
 */
#include "content/BallTestShot.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TrailRenderer.h"

void BallTestShot::start() {
    invokeRepeating(
        "shoot", [this] { shoot(); }, firstShotAt, repeatEvery);
}

void BallTestShot::shoot() {
    Ball* ball = Ball::instance();
    BallBody* body = ball ? ball->getComponent<BallBody>() : nullptr;
    if (!body) return;
    KickSession* session = KickSession::instance();
    // A session that has already counted a shot is revived before the fields below are set for the
    // next.
    if (session && session->shootedNum > 0) session->revive();
    if (ball->tail) {
        // Otherwise the trail would draw a streak from the last shot's end back to the spot.
        if (auto* trail = ball->tail->getComponent<engine::TrailRenderer>()) trail->clear();
    }
    body->setKinematic(false);
    body->setPosition(spot);
    body->setVelocity(velocity);
    body->setAngularVelocity(spin);
    ball->setOnlyCollideGround(false);
    ball->grounded = false;
    ball->spinRatio = spinRatio;
    ball->dropRatio = dropRatio;
    ball->reset();
    // The ball flies without a session too; only the bookkeeping needs one.
    if (!session) return;
    session->setPlaying(true);
    session->isFirstBallReady = true;
    session->playerControlTime = 1;
    session->shootedNum += 1;
    session->shootTime = engine::Time::time();
    session->lastShootPos = spot;
}
