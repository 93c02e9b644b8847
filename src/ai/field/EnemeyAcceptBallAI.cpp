/*
 * Specialises the receiving steps for an opponent, whose success means the user is about to lose.
 * The base init() calls the overrides here: checkCanHoldBall() decides by speed, height, direction
 * and chance, and a refusal leads to checkOnLoseBall() and perhaps a tackle clip. A ball he holds
 * marks the session as willLose and ends in KickBallOutAI; one that goes over him clears the mark
 * again.
 */
#include "ai/field/EnemeyAcceptBallAI.h"

#include <cmath>

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/shot/KickBallOutAI.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

void EnemeyAcceptBallAI::init() {
    AcceptBallAI::init();
    // Tested after the base init(), which is where _canHoldBall gets decided.
    if (_canHoldBall) {
        if (KickSession* s = fieldai::session()) s->setWillLose(true);
    }
}

bool EnemeyAcceptBallAI::canGetOverBall() const {
    const KickSession* s = fieldai::session();
    // The player who hit the ball last does not treat it as gone over him.
    return !(s && fieldai::isPlayer(*this, s->lastHitBallPlayer.get()));
}

bool EnemeyAcceptBallAI::isCrossing() const {
    const Vector3 toBall = flat(ballPos() - myTrans->position());
    return std::abs(angle(toBall, flat(ballVelocity())) - 90) <= 30;
}

void EnemeyAcceptBallAI::checkCanHoldBall() {
    const KickSession* s = fieldai::session();
    if (!s || !s->playing() || s->isAcceptingBall || s->isDribble) {
        _canHoldBall = false;
        return;
    }
    const float ownSpd = ball ? flat(ball->ballVel).magnitude() : 0.0f;
    // Within 2 s of a shot, a ball faster than 10 m/s may be missed by chance. The roll comes
    // before the distance test, so even a ball at his feet can be missed.
    if (ownSpd > FAST_BALL && engine::Time::time() - s->shootTime < 2 &&
        engine::Random::value() < DifficultyUtil::getEnemeyHandleBallMissRatio(ownSpd)) {
        _canHoldBall = false;
        return;
    }
    if (ballDisNoY() <= HOLD_NEAR) {
        _canHoldBall = true;
        return;
    }
    const Vector3 v = ballVelocity();
    const float spd = flat(v).magnitude();
    const TouchPoint tp = touchPoint();
    if ((tp == TouchPoint::TOP || tp == TouchPoint::HIGH) && spd > HIGH_DEFLECT) {
        _canHoldBall = false;
        // A high ball over 12 m/s glances off, turned halfway towards his facing with 30% of its
        // speed: 20 m/s leaves at 6, and checkOnLoseBall() then halves that.
        const Vector3 dir = Vector3::Lerp(myTrans->forward(), v.normalized(), 0.5f).normalized();
        setBallVelocity(dir * (0.3f * v.magnitude()));
        return;
    }
    if (spd >= FAST_BALL && isCrossing()) _canHoldBall = false;
}

void EnemeyAcceptBallAI::playAcceptAni() {
    // The tackle clips are for a crossing ball below 1 m that he cannot hold; the base clips serve
    // the rest.
    if (!(isCrossing() && !_canHoldBall && ballPos().y < 1)) {
        AcceptBallAI::playAcceptAni();
        return;
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    // Body parts are switched on for the tackle and off again in the clip's callback, which also
    // starts the end routine that sets _playerReady.
    if (basePlayer) basePlayer->useBodyParts(true);
    const float side = Vector3::Dot(flat(ballVelocity()), myTrans->right());
    const bool low = ballPos().y <= 0.6f;
    const char* name = low ? (side < 0 ? "TacleBallLow_R" : "TacleBallLow_L")
                           : (side < 0 ? "TacleBallMiddle_R" : "TacleBallMiddle_L");
    _aniName = name;
    fieldai::playThen(
        *this, name,
        [this] {
            if (basePlayer) basePlayer->useBodyParts(false);
            startAniEnd();
        },
        fieldai::Fade::FIXED, 0.05f);
    invoke(
        "faceBall",
        [this] {
            const Vector3 d = flat(ballPos() - myTrans->position());
            // A zero offset has no direction to face, so it is skipped.
            if (d.sqrMagnitude() > 0) myTrans->setForward(d);
        },
        0.01f);
}

bool EnemeyAcceptBallAI::needFinishAcceptNow() const {
    const KickSession* s = fieldai::session();
    if (!s || s->shootedNum == 0 || _isRunForwardAcceptBall || _playerReady || ballPos().y >= 1.1f)
        return false;
    const Vector3 me = myTrans->position();
    for (const auto& m : s->teamMates) {
        if (m && (m->transform()->position() - me).magnitude() < 1.35f) return true;
    }
    return false;
}

engine::Routine EnemeyAcceptBallAI::checkOnLoseBall() {
    // This is a plain function returning a routine, so the ball is slowed at the call. The 5 m/s
    // test sees the halved speed: the ball must have come in at over 10 m/s, roughly along his
    // facing, to make him stagger.
    setBallVelocity(ballVelocity() * 0.5f);
    const Vector3 v = flat(ballVelocity());
    if (angle(v, myTrans->forward()) <= 15 && v.magnitude() > 5) return stagger();
    return AcceptBallAI::checkOnLoseBall();
}

engine::Routine EnemeyAcceptBallAI::stagger() {
    co_await engine::seconds(0.1f);
    if (_replaced || !player) co_return;
    if (myRig) myRig->setVelocity(Vector3::zero);
    auto* next = player->setAI<PlayerPlayAniAI>();
    // Set before init() so that the clip starts with these values.
    next->stopMove = false;
    next->aniName = "RunStagger3";
    next->init();
}

void EnemeyAcceptBallAI::onMissOverBall() {
    if (KickSession* s = fieldai::session()) s->setWillLose(false);
}

void EnemeyAcceptBallAI::onAcceptBallComplete() {
    if (_replaced || !player) return;
    if (ball) ball->setOnlyCollideGround(false);
    fieldai::install<KickBallOutAI>(*player);
}
