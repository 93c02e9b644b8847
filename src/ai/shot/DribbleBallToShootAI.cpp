/*
 * Sets up and runs the approach to a dribbled kick, then hands the player on. start() marks the
 * session, places the player, adds the scripted roll to the ball and starts the routine, which
 * drives the body and publishes the progress until OnReachBall() ends it. From there either
 * DribbleAI takes over or the player stops and shoot() opens the shot. Placement has to come
 * first, because both the ball's start and the run's line are read from it.
 */
#include "ai/shot/DribbleBallToShootAI.h"

#include <cmath>

#include "ai/KickCommands.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "controls/BallKeepMovingAfterDribble.h"
#include "controls/DribbleUtil.h"
#include "controls/FakeDribblingBall.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/SoundManager.h"

using engine::Vector3;

void DribbleBallToShootAI::start() {
    KickSession* s = KickSession::instance();
    if (s) s->setPlaying(true);
    BaseAI::start();
    isRunning = true;
    if (!s || !ballTrans || !player) return;
    const Vector3 b = ballTrans->position();
    // The seed is the sum of the absolute coordinates, so the same spot repeats the same draws and
    // mirrored spots share them: x = -3 and x = 3 at z = 20 both give 23.
    randomer = Randomor(std::abs(b.x) + std::abs(b.y) + std::abs(b.z));
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    s->isDribble = true;
    s->lastAction = ShootType::DRIBBLE;
    initPlayerPos();
    initFakeBall();
    s->isFirstBallReady = false;
    startRoutine(runToBall());
    useBodyPhysics(false);
    s->isDribbleToShoot = true;
    if (playerAct) playerAct->setAniControlBySpeed(true);
    StateUtil::playBallSound(SoundManager::bodyHitBallSound, 0.1f);
}

void DribbleBallToShootAI::initPlayerPos() {
    const KickSession* s = KickSession::instance();
    const Vector3 b = ballTrans->position();
    // c leads from the ball out to a possible start. It is refused when that start lies beyond the
    // goal's z or off camera, or when an opponent stands inside the cone: one 10 m away at 20
    // degrees blocks it, one at 13 m or at 35 degrees does not.
    const auto free = [&](Vector3 c) {
        const Vector3 from = b + c * dirbbleDis;
        if (from.z > GameConfig::doorPos.z || ACam::isBallOutOfCamera(from, 0)) return false;
        for (const auto& e : s->enemeys) {
            if (!e) continue;
            const Vector3 to = StateUtil::flat(e->transform()->position() - b);
            if (Vector3::Angle(to, c) < FREE_ANGLE && to.magnitude() < FREE_DIS) return false;
        }
        return true;
    };
    const Vector3 dir = SetUpRules::pickFree(SetUpRules::dribbleStartFan(b.x), free, randomer);
    const SetUpRules::DribbleRun run = SetUpRules::dribbleRun(b, dir, dirbbleDis);
    _targetPos = run.target;
    _startPos = run.start;
    myTrans->setPosition(_startPos);
    StateUtil::face(*myTrans, -run.dir);
}

void DribbleBallToShootAI::initFakeBall() {
    if (!ball || !ballRig) return;
    auto* roll = ball->gameObject()->addComponent<FakeDribblingBall>();
    // The target is read before the ball is moved to the feet below; read afterwards, it would no
    // longer be the kick's spot.
    roll->targetPos = ballTrans->position();
    roll->time = duration;
    ball->setOnlyCollideGround(true);
    const Vector3 feet = myTrans->position();
    ballRig->setPosition({feet.x, randomer.Range(0.0f, 0.7f), feet.z});
}

void DribbleBallToShootAI::onReplace() {
    BaseAI::onReplace();
    // The flag is up only while the run holds collider and gravity off, so a replace after shoot()
    // leaves them alone.
    if (_bodyPhysicsOff) useBodyPhysics(true);
}

void DribbleBallToShootAI::useBodyPhysics(bool on) {
    _bodyPhysicsOff = !on;
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    if (myRig) myRig->setUseGravity(on);
}

// On the game clock, which runs on through a pause.
engine::Routine DribbleBallToShootAI::runToBall() {
    const float t0 = engine::Time::time();
    const Vector3 line = StateUtil::flat(_targetPos - _startPos);
    // Speed is fixed once from distance over time: a 4 m line in 0.9 s gives about 4.4 m/s. A zero
    // duration gives speed 0 and progress 1, so the run ends on its first pass without a division.
    const float w = duration > 0 ? line.magnitude() / duration : 0.0f;
    const Vector3 dir = line.normalized();
    for (;;) {
        const float p =
            duration > 0 ? engine::Mathf::Min((engine::Time::time() - t0) / duration, 1.0f) : 1.0f;
        _dribbleProgress = p;
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(dir * w);
        if (p >= 1) {
            OnReachBall();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void DribbleBallToShootAI::OnReachBall() {
    KickSession* s = KickSession::instance();
    // A state replaced while its routine was still running must not install anything over its
    // successor.
    if (!s || !player || _replaced) return;
    s->isDribbleToShoot = false;
    if (DribbleUtil::canDribble(*player) && DribbleUtil::needDribble(*player)) {
        s->setPlaying(true);
        auto* dribble = player->setAI<DribbleAI>();
        // The direction and the origin flag are set before init(), so they are in place when the
        // new state starts up.
        dribble->firstDribbleDir = DribbleUtil::getDribbleDir(*player, Vector3::zero);
        dribble->isFromDribbleBall = true;
        dribble->init();
        return;
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player->ani) player->ani->setPaused(true);
    if (ball && ballRig) {
        ball->resetKinematic();
        ballRig->setVelocity(StateUtil::flat(myTrans->forward()) * 0.5f);
        ball->setOnlyCollideGround(false);
        ball->gameObject()->addComponent<BallKeepMovingAfterDribble>();
    }
    s->isFirstBallReady = true;
    s->isDribble = false;
    shoot();
}

void DribbleBallToShootAI::shoot() {
    // Relies on OnReachBall() having checked the session and the player. The handler is invoked
    // last, once the body, the ball and the shoot command are set.
    KickSession* s = KickSession::instance();
    useBodyPhysics(true);  // the run switched gravity off too
    if (ball) ball->setOnlyCollideGround(false);
    if (myRig) myRig->setIsKinematic(false);
    s->lastHitBallPlayer = gameObject();
    KickCommands::setShoot(*player);
    if (!s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
}
