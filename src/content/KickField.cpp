/*
 * Builds the ordinary kick scene around one forced level and adds a component that keeps
 * relaunching the ball. buildKickField sets the random state, the session's static mode and the
 * forced level first, then calls buildKickScene, which reads those session statics while it
 * builds. From then on KickFieldStriker calls KickField::strike on its timer, with the position it
 * took from the ball in start().
 */
#include "content/KickField.h"

#include "content/KickScene.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

namespace {

// Aimed high at the far post, landing beyond the goal line after 1.5 s: the next strike comes first.
constexpr engine::Vector3 kTarget{2.6f, 1.1f, 40.4f};
constexpr float kFlight = 1.5f;  // s

}  // namespace

KickLevelData KickField::levelData() {
    KickLevelData d;
    d.haveKeeper = true;
    d.kickType = KickType::NORMAL;
    d.shootType = ShootType::WAIT_BALL_TO_SHOOT;
    d.camType = CamType::FORWARD;
    d.forwardCamType = ForwardCamType::MIDDLE;
    d.ballPos = {0, 0, 0.6f};
    d.keeperDis = 3;
    d.groundID = 1;
    d.canHaveBullEye = false;
    // Nine beside the striker, ten opponents, spread over the view.
    for (int i = 0; i < 9; ++i)
        d.friends.push_back(
            {-0.85f + 0.21f * static_cast<float>(i), 0, 0.25f + 0.05f * static_cast<float>(i % 3)});
    for (int i = 0; i < 10; ++i)
        d.enemeys.push_back(
            {-0.9f + 0.2f * static_cast<float>(i), 0, 0.1f + 0.08f * static_cast<float>(i % 4)});
    return d;
}

void KickField::strike(engine::Vector3 spot) {
    Ball* ball = Ball::instance();
    KickSession* s = KickSession::instance();
    if (!ball || !s) return;
    auto* body = ball->getComponent<BallBody>();
    // Solves spot + v * t + g * t * t / 2 = target for t = 1.5 s: the straight-line speed, less
    // the 0.75 * g of height speed that gravity supplies. With g at -10 the ball gets 7.5 m/s more
    // upwards.
    engine::Vector3 v = (kTarget - spot) / kFlight;
    v.y -= 0.5f * ball->realGravity() * kFlight;
    body->setKinematic(false);
    body->setPosition(spot);
    body->setVelocity(v);
    body->setAngularVelocity({0, 4, 0});
    ball->reset();
    s->setPlaying(true);
    s->isFirstBallReady = true;
    s->shootedNum += 1;
    s->shootTime = engine::Time::time();
    s->playerControlTime += 1;
}

void KickFieldStriker::start() {
    if (const Ball* ball = Ball::instance()) _spot = ball->transform()->position();
    _next = engine::Time::time() + KickField::strikeEvery;
}

void KickFieldStriker::update() {
    if (engine::Time::time() < _next) return;
    // Counted from the time the strike was due, not from now, so late frames don't add up: due at
    // 10.0 and run at 10.02, the next is due at 11.0.
    _next += KickField::strikeEvery;
    KickField::strike(_spot);
}

void buildKickField(engine::World& world) {
    engine::Random::InitState(KickField::seed);
    KickSession::isReplay = false;
    KickSession::mode = KickGameMode::TEST_LEAGUE;
    LevelDataGenerator::force(KickField::levelData());
    buildKickScene(world);
    world.createObject("KickFieldStriker")->addComponent<KickFieldStriker>();
}
