#include "ai/field/RunToBallToAcceptAI.h"

#include <cmath>

#include "ai/KickCommands.h"
#include "ai/shot/StateUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/RandomWatchBall.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"

using engine::Vector3;

void RunToBallToAcceptAI::start() {
    KickSession* session = KickSession::instance();
    if (!session || !ball || !ballTrans || !player) return;
    session->setPlaying(true);
    const Vector3 b = ballTrans->position();
    randomer = Randomor(std::abs(b.x) + std::abs(b.y) + std::abs(b.z));
    session->isPlayingAni = true;
    myTrans->setPosition(b);
    auto* pass = ball->gameObject()->addComponent<FakeMovingBall>();
    pass->time = getBallComeTime();
    pass->targetPos = getBallTargetPos();
    pass->moveDir = getBallMoveDir();
    pass->yType = getBallYType();
    pass->dis = getBallMoveDis();
    pass->playerTall = player->playerTall;
    pass->init();
    fakeBall = pass;
    session->isFirstBallReady = false;
    session->lastAction = ShootType::RUN_TO_BALL_TO_ACCEPT;
    initPlayer();
    if (playerAct) playerAct->setAniControlBySpeed(true);
    startRoutine(runToBall());
    auto* watch = gameObject()->addComponent<RandomWatchBall>();
    watch->delayRatio = 0.5f;
}

int RunToBallToAcceptAI::getBallYType() {
    return FakeMovingBall::USE_BOTTOM_Y;
}

// Played square across him from his right.
Vector3 RunToBallToAcceptAI::getBallMoveDir() {
    const Vector3 toGoal = StateUtil::flat(GameConfig::doorPos - ballTrans->position()).normalized();
    return engine::Quaternion::Euler(0, 90, 0) * toGoal;
}

Vector3 RunToBallToAcceptAI::getBallTargetPos() {
    return ballTrans->position();
}

float RunToBallToAcceptAI::getRunSpd() {
    return 0.9f * player->maxSpd;
}

// From behind the ball, away from the goal.
void RunToBallToAcceptAI::initPlayer() {
    Vector3 away = StateUtil::flat(ballTrans->position() - GameConfig::doorPos).normalized();
    if (away == Vector3::zero) away = Vector3::back;
    _targetPos = StateUtil::flat(ballTrans->position()) + away * 0.7f;
    myTrans->setPosition(_targetPos + away * (getRunTime() * getRunSpd()));
    StateUtil::face(*myTrans, _targetPos - myTrans->position());
    _startPos = StateUtil::flat(myTrans->position());
    useBodyPhysics(false);
}

void RunToBallToAcceptAI::useBodyPhysics(bool on) {
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    if (myRig) myRig->setUseGravity(on);
}

engine::Routine RunToBallToAcceptAI::runToBall() {
    const float runTime = getRunTime();
    const float t0 = engine::Time::time();
    const Vector3 dir = (_targetPos - _startPos).normalized();
    const float speed = runTime > 0 ? Vector3::Distance(_targetPos, _startPos) / runTime : 0.0f;
    for (;;) {
        progress = runTime > 0 ? (engine::Time::time() - t0) / runTime : 1.0f;
        if (progress >= 1) {
            progress = 1;
            onHitBall();
            co_return;
        }
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(dir * speed);
        co_await engine::nextFrame();
    }
}

// The stand-in's receipt: the ball trapped at his feet, and the shot handed to the player.
void RunToBallToAcceptAI::onHitBall() {
    useBodyPhysics(true);
    KickSession* session = KickSession::instance();
    if (!session || !player) return;
    session->lastHitBallPlayer = gameObject();
    session->setHoldingBallTeamMate(gameObject());
    if (FakeMovingBall* pass = fakeBall.get()) pass->OnDone();
    if (ball) ball->resetKinematic();
    if (ballRig) ballRig->setVelocity(Vector3::zero);
    if (myRig) myRig->setVelocity(Vector3::zero);
    session->lastAction = ShootType::ACCEPET_BALL;
    session->isFirstBallReady = true;
    KickCommands::setShootAI(*player);
    if (!session->onRecieveBallHandler.empty()) session->onRecieveBallHandler.invoke();
}
