/*
 * Init picks the kick direction first, because the animation name and the body turn are both
 * derived from it. The playAni routine then waits for the contact moment, tests whether the ball
 * is still in reach, and either launches it and marks the session or records a miss in
 * _missedBall. When the animation ends, its callback starts onShootAniDone, which reads that flag
 * to choose the next state. Both paths stop once _replaced is set, so a state that has been
 * swapped out neither kicks nor installs a successor.
 */
#include "ai/shot/KickBallOutAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/ClearanceRules.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "services/SoundManager.h"

using engine::Vector3;

void KickBallOutAI::init() {
    BaseAI::init();
    startForward = myTrans->forward();
    setKickDir();
    if (playerAct) playerAct->setAniControlBySpeed(false);
    startRoutine(playAni());
    // Comes after playAni is started, since the turn depends on the _shootAniName set there.
    initForward();
    if (myRig) {
        // The velocity is cleared before the body turns kinematic, so no leftover run speed
        // carries into the clearance.
        myRig->setVelocity(Vector3::zero);
        myRig->setIsKinematic(true);
    }
}

Vector3 KickBallOutAI::getBallPos() {
    return ballTrans ? ballTrans->position() : Vector3::zero;
}

void KickBallOutAI::setKickDir() {
    const Vector3 ground = StateUtil::flat(getBallPos());
    const int mask = Layers::maskOf(Layers::FRIEND);
    // A direction is blocked when either probe from the ball meets the FRIEND layer within
    // BLOCK_DIS: a thin ray 1 m above the ground, or a capsule of BLOCK_RADIUS spanning the ground
    // to 1 m.
    const auto blocked = [ground, mask](Vector3 c) {
        using engine::Physics;
        if (Physics::Raycast(ground + Vector3::up, c, ClearanceRules::BLOCK_DIS, mask)) return true;
        return Physics::CapsuleCast(ground, ground + Vector3::up, ClearanceRules::BLOCK_RADIUS, c,
                                    ClearanceRules::BLOCK_DIS, mask);
    };
    kickDir = ClearanceRules::kickDir(StateUtil::flat(startForward), getBallPos(), blocked);
}

bool KickBallOutAI::isSideShoot() const {
    return Vector3::Angle(startForward, kickDir) >= 50;
}

void KickBallOutAI::setShootAniName() {
    _shootAniName = ClearanceRules::aniName(StateUtil::flat(startForward), StateUtil::flat(myTrans->right()),
                                            kickDir, isRunning);
}

float KickBallOutAI::getShootTime() const {
    return ClearanceRules::shootTime(_shootAniName);
}

void KickBallOutAI::initForward() {
    StateUtil::faceTween(myTrans.get(),
                         ClearanceRules::turnFacing(_shootAniName, myTrans->forward(), kickDir), 0.15f);
}

engine::Routine KickBallOutAI::playAni() {
    setShootAniName();
    // The animation callback can outlive this state, so it holds a Ref and tests it before use.
    engine::Ref<KickBallOutAI> self(this);
    if (player && player->ani)
        player->ani->crossFadeInFixedTime(_shootAniName, 0.3f, [self] {
            if (self && !self->_replaced) self->startRoutine(self->onShootAniDone());
        });
    const float st = getShootTime();
    const float t0 = passedTime();
    while (passedTime() - t0 < st)
        co_await engine::nextFrame();
    if (_replaced) co_return;
    // On a miss the ball and the session stay untouched, and the animation still plays out.
    if (!canTouchBall()) {
        _missedBall = true;
        co_return;
    }
    // The base contact test fails without a session, so none is checked for here.
    KickSession* s = KickSession::instance();
    s->isKickBallOut = true;
    if (!s->isWin()) s->setWillLose(true);
    if (ball && ballRig) {
        ball->resetKinematic();
        const float up = static_cast<float>(engine::Random::Range(10, 15));
        // The launch adds 15 to 20 along kickDir to a separate upward speed drawn from 10 to 15.
        ballRig->setVelocity(kickDir * engine::Random::Range(15.0f, 20.0f) + Vector3::up * up);
        ballTrans->setRotation(engine::Quaternion::identity);
        ballRig->setAngularVelocity({-40, 0, 0});
        ball->setOnlyCollideGround(true);
    }
    s->kickOutTime = engine::Time::time();
    _missedBall = false;
    StateUtil::playBallSound(SoundManager::kickBallSound, 0.7f);
    // On the scene, not on this state: the loss stands when the state has moved on by then.
    DelayCall::call([] { setGameLose(); }, ClearanceRules::LOSE_DELAY);
}

// Runs from a delayed call with no state behind it, so it fetches the session afresh and accepts
// that it may be gone. The clearance flag is dropped even if the kick was decided meanwhile; only
// the loss is conditional.
void KickBallOutAI::setGameLose() {
    KickSession* s = KickSession::instance();
    if (!s) return;
    s->isKickBallOut = false;
    if (!s->isWin() && !s->isLose()) s->setIsLose(true);
}

bool KickBallOutAI::canTouchBall() {
    return canTouchBallWithin(getSafeDis());
}

bool KickBallOutAI::canTouchBallWithin(float safeDis) const {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return false;
    ClearanceRules::ContactFacts f;
    f.shootedNum = s->shootedNum;
    f.playShootingAni = s->playShootingAni;
    f.playing = s->playing();
    f.isAcceptingBall = s->isAcceptingBall;
    f.isDribble = s->isDribble;
    f.sinceShot = engine::Time::time() - s->shootTime;
    f.willHolded = s->willHolded;
    f.holded = s->holded;
    // Distance is measured flat, so the ball's height plays no part in this value.
    f.flatDis = StateUtil::flatDis(myTrans->position(), ballTrans->position());
    return ClearanceRules::canTouchBall(f, safeDis);
}

engine::Routine KickBallOutAI::onShootAniDone() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    if (_replaced || !player) co_return;
    // The flag also starts out false, so an animation that ends before the contact test leads to
    // PlayerRestoreAI.
    if (_missedBall)
        StateUtil::install<WatchBallAI>(*player);
    else
        StateUtil::install<PlayerRestoreAI>(*player);
}
