/*
 * Turns the carrier to world forward while the ball is rolled to a spot in front of him.
 * nextDribble() starts the clip, a turning tween, a moving tween and the routine checkOnDone().
 * The callbacks only set _aniDone and _turnDone; the routine polls them and then calls
 * DribbleAI::OnReachBall(). If the dribble is to go on, onNeedDribbleAgain() puts a plain
 * DribbleAI in this state's place.
 */
#include "ai/shot/TurnFowardAI.h"

#include "ai/shot/StateUtil.h"
#include "controls/FakeDribblingBall.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

void TurnFowardAI::init() {
    DribbleAI::init();
    // Set after DribbleAI::init() so that whatever it assigns cannot override the turn.
    isTurn = true;
    dribbleDir = Vector3::forward;
}

void TurnFowardAI::nextDribble() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    const Vector3 facing = StateUtil::flat(myTrans->forward());
    const float angle = Vector3::Angle(facing, Vector3::forward);
    // Facing +x, the short way to forward is to the left. Facing (1, 0, -1) the angle is 135,
    // which gives TurnForward_L.
    const bool left = facing.x > 0;
    const char* name = angle > 90 ? (left ? "TurnForward_L" : "TurnForward_R")
                                  : (left ? "TurnForwardHalf_L" : "TurnForwardHalf_R");
    engine::Ref<TurnFowardAI> self(this);
    if (player && player->ani)
        player->ani->play(name, [self] {
            if (self) self->_aniDone = true;
        });
    if (ballRig) ballRig->setAngularVelocity(Vector3::zero);
    useBodyPhysics(false);
    // 135 degrees take 0.45 s and a full 180 take 0.6 s. Below 90 degrees the floor of 0.3 s
    // applies.
    const float d = engine::Mathf::Max(angle / 300, 0.3f);
    // The body itself moves 0.3 m forward during the turn, so the ball's end point lies 0.55 m
    // ahead of where he finishes.
    _endBallPos = targetBallPos = myTrans->position() + Vector3::forward * 0.85f;

    _tween = engine::Tween::rotate(myTrans.get(), engine::Quaternion::LookRotation(Vector3::forward), d)
                 ->setDelay(0.1f)
                 ->onUpdate([self] {
                     // Keeps dribbleProgress running from 0 to 1 over the turn, as readers of a
                     // dribble's progress, such as SlideTacleMakeStagger, expect.
                     if (self && self->_tween) self->dribbleProgress = self->_tween->elapsedFraction();
                 })
                 ->onStart([self, left, d] {
                     if (!self || !self->ball || !self->ballRig || !self->ballTrans) return;
                     const engine::Transform* foot = StateUtil::shoe(self->basePlayer.get(), left);
                     if (foot) {
                         const Vector3 ahead = foot->position() + self->myTrans->forward() * 0.3f;
                         // Moves the ball only half of the way to the point 0.3 m before the shoe,
                         // which halves the visible jump. The roll set up below then takes it on
                         // to _endBallPos.
                         self->ballRig->setPosition((self->ballTrans->position() + ahead) * 0.5f);
                     }
                     auto* roll = self->ball->gameObject()->addComponent<FakeDribblingBall>();
                     roll->targetPos = self->_endBallPos;
                     roll->time = d;
                     roll->spdY = 0;
                     roll->rotSpdScale = 0.5f;
                 })
                 ->onComplete([self] {
                     if (self) self->_turnDone = true;
                 });
    // The same delay and duration as the rotation, so the step and the turn end together.
    _moveTween =
        engine::Tween::move(myTrans.get(), myTrans->position() + Vector3::forward * 0.3f, d)->setDelay(0.1f);
    startRoutine(checkOnDone());
}

engine::Routine TurnFowardAI::checkOnDone() {
    const float t0 = engine::Time::time();
    co_await engine::nextFrame();
    for (;;) {
        if (_replaced) co_return;
        // The turn must be complete, but the clip's end is not waited for beyond 0.3 s, so an end
        // that is never reported cannot hold him here.
        if (_turnDone && (_aniDone || engine::Time::time() - t0 >= 0.3f)) {
            // Recorded before OnReachBall() so that the action is already in place when the
            // dribble code carries on.
            if (KickSession* s = KickSession::instance()) s->lastAction = ShootType::ACCEPET_BALL;
            DribbleAI::OnReachBall();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void TurnFowardAI::onNeedDribbleAgain() {
    if (!player) return;
    // isFromAcceptBall has to be set before init() runs, so StateUtil::install does not fit here.
    DribbleAI* next = player->setAI<DribbleAI>();
    next->isFromAcceptBall = true;
    next->init();
}

void TurnFowardAI::onPause() {
    DribbleAI::onPause();
    // The tweens are paused along with the base state; otherwise he would go on turning and moving
    // during a pause.
    if (_tween) _tween->pause();
    if (_moveTween) _moveTween->pause();
}

void TurnFowardAI::onResume() {
    DribbleAI::onResume();
    if (_tween) _tween->resume();
    if (_moveTween) _moveTween->resume();
}
