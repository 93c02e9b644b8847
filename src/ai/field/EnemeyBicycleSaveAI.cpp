/*
 * Plays an overhead clearance and, if the ball is within reach shortly after the start, launches
 * it behind him. Two routines cooperate: one tests and strikes the ball, then waits for
 * _playerReady; the other, started by the clip's end, sets that flag. The player is then passed to
 * PlayerRestoreAI whether he hit or missed.
 */
#include "ai/field/EnemeyBicycleSaveAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/BallBody.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/math/Random.h"

using engine::Vector3;
using fieldai::flat;

void EnemeyBicycleSaveAI::init() {
    BaseAI::init();
    startRoutine(checkOnBallReadyUpFoot());
    playAni();
    // His motion is cleared before the body turns kinematic further down.
    if (myRig) myRig->setVelocity(Vector3::zero);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) myRig->setIsKinematic(true);
}

void EnemeyBicycleSaveAI::update() {
    checkPaused();
}

void EnemeyBicycleSaveAI::playAni() {
    fieldai::playThen(
        *this, CLEAR_ANI,
        [this] {
            if (_aniDoneStarted) return;
            _aniDoneStarted = true;
            startRoutine(onAniDone());
        },
        fieldai::Fade::FIXED, 0.05f);
}

engine::Routine EnemeyBicycleSaveAI::checkOnBallReadyUpFoot() {
    co_await engine::seconds(0.05f);
    if (_replaced || !player || !ballTrans) co_return;
    const Vector3 arm = player->armatureTrans ? player->armatureTrans->position() : myTrans->position();
    const Vector3 b = ballTrans->position();
    // Reach is 1.05 m on the ground plane from the armature, with the ball between 1.15 and 1.85 m
    // high.
    const bool reach = flat(b - arm).magnitude() <= 1.05f && b.y >= 1.15f && b.y <= 1.85f;
    if (reach && ballRig) {
        // His own collider is off during the strike so that it cannot block the ball, and comes
        // back on before the next state.
        if (player->rootCollider) player->rootCollider->setEnabled(false);
        ballRig->setPosition({b.x, 1.35f, b.z});
        // Sends the ball opposite to his facing at 11 to 14 m/s, plus 7 to 9 m/s upwards.
        Vector3 v = -myTrans->forward().normalized() * engine::Random::Range(11.0f, 14.0f);
        v.y = engine::Random::Range(7.0f, 9.0f);
        ballRig->setVelocity(v);
    }
    while (!_playerReady) {
        co_await engine::nextFrame();
        if (_replaced) co_return;
    }
    if (reach) {
        if (myRig) myRig->setIsKinematic(false);
        if (player->rootCollider) player->rootCollider->setEnabled(true);
    }
    fieldai::install<PlayerRestoreAI>(*player);
}

engine::Routine EnemeyBicycleSaveAI::onAniDone() {
    if (player && player->ani) player->ani->play(StateNames::IDLE);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    // The flag waits a frame after the position is applied, so the next state starts from the new
    // place.
    co_await engine::nextFrame();
    _playerReady = true;
}
