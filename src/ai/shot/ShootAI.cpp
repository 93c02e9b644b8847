/*
 * Times a strike so that animation and ball meet, as a chain of routines. checkPlayerControlDone()
 * waits for the player's input, waitBallCome() for the moment to start the animation, realShoot()
 * for the contact, and strike() launches the ball. For a ball that was still coming, a second wait
 * for input sits between contact and launch. The animation's end runs on its own path through
 * onShootAniDone() and switchAIBack(). Another state may take over during a wait, so _replaced is
 * tested before the steps that strike or install a state.
 */
#include "ai/shot/ShootAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "career/TalentsUtil.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

KickSession* kick() {
    return KickSession::instance();
}

}  // namespace

void ShootAI::start() {
    BaseAI::start();
    beginState();
    startRoutine(checkPlayerControlDone());
    _reactFaster = TalentsUtil::isObtained(TalentsID::FASTER);
    if (basePlayer) basePlayer->useLegCollider(false);
}

void ShootAI::beginState() {
    // The count is noted before the waits; a different count later tells waitBallCome() that
    // another shot was made meanwhile.
    if (const KickSession* s = kick()) _orgShootedNum = s->shootedNum;
    startForward = myTrans->forward();
    startRight = myTrans->right();
    goShootState();
}

void ShootAI::update() {
    checkPaused();
}

void ShootAI::onReplace() {
    BaseAI::onReplace();
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}

void ShootAI::onDestroy() {
    _destroyed = true;
    BaseAI::onDestroy();
}

void ShootAI::goShootState() {
    if (KickSession* s = kick()) s->lastHitBallPlayer = gameObject();
    // Stops a body that comes in with speed from the state before.
    if (myRig) myRig->setVelocity(Vector3::zero);
}

engine::Routine ShootAI::checkPlayerControlDone() {
    // The first check comes a frame after start(), so a derived start() has finished before
    // onStartPrepare() can run.
    co_await engine::nextFrame();
    for (;;) {
        const KickSession* s = kick();
        if (!s) co_return;
        if (s->touchedBigBall) {
            onStartPrepare();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void ShootAI::onStartPrepare() {
    _startTime = engine::Time::time();
    startRoutine(waitBallCome());
}

engine::Routine ShootAI::waitBallCome() {
    setShootAniName();
    if (KickSession* s = kick()) {
        s->setPlaying(true);
        s->playShootingAni = true;
    }
    // Holds until the time left is down to the animation's contact time: a ball due after 1 s with
    // contact at 0.15 s starts it about 0.85 s after _startTime. With a reach time of 0 the loop
    // is skipped.
    while (getShootTime() < estAcceptBallReachTime - (engine::Time::time() - _startTime))
        co_await engine::nextFrame();
    KickSession* s = kick();
    if (!s || _replaced) co_return;
    // If another shot was made or play stopped during the wait, the strike is given up. _replaced
    // is tested again below because the missed-tap delay gives another state time to take over.
    if (s->shootedNum == _orgShootedNum && s->playing()) {
        if (s->dontCatchBall) co_await engine::seconds(MISSED_TAP_DELAY);
        if (!_replaced) beginShoot();
    } else if (player) {
        StateUtil::install<PlayerRestoreAI>(*player);
    }
}

void ShootAI::beginShoot() {
    if (myRig) myRig->setIsKinematic(false);
    if (KickSession* s = kick()) s->lastHitBallPlayer = gameObject();
    // The animation and realShoot() must start together: realShoot() counts the contact time from
    // this call and does not ask the animator.
    showShootAni();
    initForward();
    startRoutine(realShoot());
}

void ShootAI::showShootAni() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    // The callback may come after this state is gone, so it holds a Ref and tests it. Without an
    // animator the end step is started directly, as no callback would come to end the state.
    engine::Ref<ShootAI> self(this);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) {
        startRoutine(onShootAniDone());
        return;
    }
    ani->crossFadeInFixedTime(_shootAniName, corssAniTime, [self] {
        if (self && !self->_replaced) self->startRoutine(self->onShootAniDone());
    });
}

void ShootAI::initForward() {
    if (const KickSession* s = kick()) StateUtil::face(*myTrans, s->shootDir);
}

engine::Routine ShootAI::realShoot() {
    co_await engine::seconds(getShootTime());
    if (_destroyed || _replaced) co_return;
    KickSession* s = kick();
    if (!s) co_return;
    // Set before the contact test, so it is true after a miss too. A miss ends this routine alone;
    // the animation's end still changes the state.
    s->isFirstBallReady = true;
    if (!checkCanTouchBall()) {
        onMiss();
        co_return;
    }
    onBallArriveFoot();
    // A reach time above 0 stands for a ball that had to travel here. The wait has no time limit,
    // so both flags are tested again after it.
    if (estAcceptBallReachTime > 0) co_await waitPlayerControlForAcceptBall();
    if (_destroyed || _replaced) co_return;
    strike();
}

void ShootAI::strike() {
    KickSession* s = kick();
    Ball* b = ball.get();
    Shoot* shoot = b ? b->getComponent<Shoot>() : nullptr;
    if (!s || !shoot) return;
    // The launch may clear the shot data: the tap's miss and the aim are read first.
    _missedTap = s->dontCatchBall;
    const Vector3 aim = s->shootDir;
    shoot->realShoot(getShootAction(), _shootAniName);
    s->playShootingAni = false;
    if (!_missedTap || !ballRig) return;
    const KickLevelData* level = LevelDataGenerator::data();
    const bool freeKickCop = level && level->isFreeKickCop();
    b->reset();
    // After a missed tap, a ball that was at rest, or one in a free-kick cop level, is knocked
    // aside by the code here; a ball that was moving is left to onMissTouchBall().
    if (s->lastBallVel() == Vector3::zero || freeKickCop) {
        const Vector3 ballPos = ballTrans->position();
        const Vector3 body = myTrans->position();
        const Vector3 right = myTrans->right();
        const float side =
            StateUtil::flatDis(ballPos, body - right) < StateUtil::flatDis(ballPos, body + right) ? -1.0f
                                                                                                  : 1.0f;
        // side is -1 when the ball is nearer the body's left, so it leaves 25 to 35 degrees to
        // that side of the aim, and its spin takes the same sign.
        const float turn = side * engine::Random::Range(25.0f, 35.0f);
        b->resetKinematic();
        ballRig->setVelocity(engine::Quaternion::Euler(0, turn, 0) * aim * KNOCK_ASIDE_SPD);
        ballRig->setAngularVelocity({0, side * 300, 0});
    } else {
        shoot->onMissTouchBall();
    }
}

void ShootAI::onMiss() {
    if (KickSession* s = kick()) s->playShootingAni = false;
}

engine::Routine ShootAI::waitPlayerControlForAcceptBall() {
    KickSession* s = kick();
    if (!s) co_return;
    // The velocity is saved before reset() because strike() reads lastBallVel() to tell a moving
    // ball from one at rest. onGameSessionReset() follows reset() so that flags set by derived
    // states outlast it and are in place when the handlers run.
    if (ball) s->setLastBallVel(ball->ballVel);
    s->reset();
    onGameSessionReset();
    if (!s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
    // touchedBigBall was true when the strike was prepared, so this wait holds only if reset() has
    // cleared it.
    while (kick() && !kick()->touchedBigBall)
        co_await engine::nextFrame();
}

engine::Routine ShootAI::onShootAniDone() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    if (playerAct && ballTrans) playerAct->setLookAtTarget(ballTrans.get());
    startRoutine(switchAIBack());
}

engine::Routine ShootAI::switchAIBack() {
    const float t0 = passedTime();
    for (;;) {
        const KickSession* s = kick();
        if (_replaced) co_return;
        const bool decided = !s || s->isWin() || s->isLose() || s->willLose();
        // Leaves after the react time, or at once when the kick is decided. A lost session counts
        // as decided, which is why s is tested again below.
        if (getShootEndReactTime() <= passedTime() - t0 || decided) {
            if (!player) co_return;
            // _missedTap is the copy taken in strike(); the session's own flag may have been
            // cleared since. The FASTER talent skips WatchBallAI even after a missed tap.
            if ((_missedTap || (s && s->dontCatchBall)) && !_reactFaster)
                StateUtil::install<WatchBallAI>(*player);
            else
                StateUtil::install<PlayerRestoreAI>(*player);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

float ShootAI::getShootEndReactTime() {
    const KickSession* s = kick();
    return _reactFaster && s && s->powerPercent > 0.35f ? 0.08f : 0.5f;
}

bool ShootAI::baseCanTouchBall() const {
    const KickSession* s = kick();
    if (!s) return false;
    return !(s->willHolded || s->holded || s->willLose() || s->isLose() || s->isWin());
}

bool ShootAI::checkCanTouchBall() {
    return baseCanTouchBall();
}

// Null when the scene objects or their ball are gone, so callers must test it.
engine::Transform* ShootAI::hittedBallTrans() const {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    return objects && objects->ball ? objects->ball->transform() : nullptr;
}

ShotContactFacts ShootAI::shotCountFacts(const KickSession& s) const {
    ShotContactFacts f;
    f.shootedNum = s.shootedNum;
    f.orgShootedNum = _orgShootedNum;
    f.playing = s.playing();
    f.sinceLastShot = engine::Time::time() - s.shootTime;
    return f;
}

// An optional holding false is still a verdict: test whether it has a value before reading it, as
// false and none mean different things.
std::optional<bool> ShootAI::shotCountVerdict(const KickSession& s) const {
    switch (shotCountGate(shotCountFacts(s))) {
        case ShotCountGate::FAIL:
            return false;
        case ShotCountGate::FIRST_SHOT:
            return true;
        case ShotCountGate::GO_ON:
            break;
    }
    return std::nullopt;
}
