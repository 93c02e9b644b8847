/*
 * Turns a lying keeper over, then either throws him onto the loose ball or gets him up. init()
 * freezes his body and starts the turn, whose name comes from flyAniName, so that field must be
 * set first. After the turn afterTurn() asks canPress() once and keeps the answer in _canPress. On
 * a press two routines run side by side: flyToBall() moves and turns him and then declares the
 * kick lost, while ballGoWithHand() draws the ball under his hands.
 */
#include "ai/keeper/KeeperPressBallAI.h"

#include "ai/field/FieldAI.h"
#include "ai/keeper/KeeperGetUpAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// As long as the longest throw that KeeperSaveRules::pressDuration() allows, so the kick is not
// counted lost before the throw's planned time is over.
constexpr float kLoseAfter = 0.65f;  // s after the press starts

// The rotation at which his right axis points along dir, upright.
Quaternion rightAlong(Vector3 dir) {
    // For a horizontal dir, forward = dir x up makes the right axis up x forward = dir: dir (1, 0,
    // 0) gives forward (0, 0, 1).
    return Quaternion::LookRotation(Vector3::Cross(dir, Vector3::up));
}

}  // namespace

void KeeperPressBallAI::init() {
    setAniBySpeed(false);
    if (!keeper || !player->ani) return;
    keeper->useBodyParts(false);
    if (myRig) myRig->setIsKinematic(true);
    keeper->useRootCollider(false);
    turnAniName = KeeperSaveRules::pressTurnAni(flyAniName);
    startRoutine(playTurnAni());
}

void KeeperPressBallAI::onPause() {
    BaseKeeperAI::onPause();
    if (_move) _move->pause();
    if (_turn) _turn->pause();
}

void KeeperPressBallAI::onResume() {
    BaseKeeperAI::onResume();
    if (_move) _move->resume();
    if (_turn) _turn->resume();
}

Vector3 KeeperPressBallAI::handOffset() const {
    return MatchHelper::getNoYVec(keeper->handsCenter() - myPos());
}

bool KeeperPressBallAI::canPress() const {
    const KickSession* s = session();
    if (!s || s->isWin() || !s->playing() || s->playShootingAni) return false;
    if (engine::Time::time() - s->shootTime < 0.3f) return false;
    // The lying body's front: our rig's armature faces the way his chest does.
    const engine::Transform* armature = player->armatureTrans.get();
    if (!armature) return false;
    const Vector3 front = MatchHelper::getNoYVec(armature->forward());
    if (Vector3::Angle(front, ballPos() - armature->position()) > 50) return false;
    if ((keeper->handsCenter() - ballPos()).magnitude() >= 1.5f) return false;
    // The 8 is a squared speed, so the ball may roll at just under 2.83 m/s.
    return ballVel().sqrMagnitude() < 8 && ballPos().y < 0.5f;
}

engine::Routine KeeperPressBallAI::playTurnAni() {
    engine::Ref<KeeperPressBallAI> self(this);
    player->ani->play(turnAniName, nullptr, [self] {
        if (!self) return;
        MatchHelper::standStrightUp(*self->myTrans);
        Vector3 p = self->myPos();
        p.y = 0;
        self->myTrans->setPosition(p);
    });
    co_await engine::nextFrame();
    co_await NotPause();
    auto turned = fieldai::endOnce(
        *this, [this] { afterTurn(); }, fieldai::aniLength(*this, turnAniName) + fieldai::ANI_END_MARGIN,
        "the end of ", turnAniName);
    // Normalized time 1 means the turn has played through once. Until its state is entered the
    // loop keeps waiting; without an animator it ends at once.
    for (;;) {
        const engine::Animator* a = player->ani->animator();
        if (!a || (a->isCurrentState(turnAniName) && a->currentNormalizedTime() >= 1)) break;
        co_await engine::nextFrame();
    }
    turned();
}

void KeeperPressBallAI::afterTurn() {
    _canPress = canPress();
    if (!_canPress) {
        getUp();
        return;
    }
    if (KickSession* s = session()) s->willHolded = true;
    if (ball) ball->setOnlyCollideGround(true);
    startRoutine(ballGoWithHand());
    startRoutine(flyToBall());
}

engine::Routine KeeperPressBallAI::flyToBall() {
    player->ani->play("SavePressBallFly");
    // Measured before the throw and unmirror() change his pose, as both the landing point and the
    // starting rotation rest on where his hands are now.
    const Vector3 h = handOffset();
    const Vector3 u = MatchHelper::getNoYVec(ballPos() - myPos()).normalized();
    // He stops short of the ball by his hands' offset plus 0.2 m, so that the hands and not his
    // root come to it: with the ball 2 m away and the hands 0.6 m out he moves 1.2 m.
    Vector3 target = ballPos() - u * (h.magnitude() + 0.2f);
    target.y = 0;
    const float duration = KeeperSaveRules::pressDuration((target - myPos()).magnitude(), keeper->maxJumpSpd);
    _move = engine::Tween::move(myTrans.get(), target, duration)->setEase(engine::Ease::Linear);
    unmirror();
    // His right axis starts opposite to his hands and turns until it is opposite to the ball, done
    // at 80 % of the move. A zero offset has no direction, so that step is left out.
    if (h.sqrMagnitude() > 0) myTrans->setRotation(rightAlong(-h.normalized()));
    if (u.sqrMagnitude() > 0) _turn = engine::Tween::rotate(myTrans.get(), rightAlong(-u), 0.8f * duration);
    co_await engine::seconds(kLoseAfter);
    KickSession* s = session();
    // A kick won during the wait stays won.
    if (!s || s->isWin()) co_return;
    s->holded = true;
    s->setIsLose(true);
}

engine::Routine KeeperPressBallAI::ballGoWithHand() {
    if (ballRig) ballRig->setKinematic(true);
    for (;;) {
        co_await NotPause();
        engine::Animator* a = player->ani->animator();
        // The ball is left where it lies until the last 5 % of the throw animation.
        const bool holding =
            _canPress && a && a->isCurrentState("SavePressBallFly") && a->currentNormalizedTime() >= 0.95f;
        if (holding && ballRig) {
            ballRig->setVelocity(Vector3::zero);
            ballRig->setAngularVelocity(Vector3::zero);
            if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(false);
            Vector3 under = keeper->handsCenter();
            under.y = ball->ballRadius();
            // Closes a share of the remaining gap each frame, a quarter at 60 frames per second
            // (15 / 60), so the ball glides under the hands instead of jumping there.
            ballRig->setPosition(Vector3::Lerp(ballPos(), under, 15 * engine::Time::deltaTime()));
        }
        co_await engine::nextFrame();
    }
}

void KeeperPressBallAI::getUp() {
    keeper->useHandCollider(false);
    unmirror();
    const Vector3 h = handOffset();
    if (h.sqrMagnitude() > 0) myTrans->setRotation(rightAlong(-h.normalized()));
    auto* next = setAI<KeeperGetUpAI>();
    // The pose handed on is the turn's, not the dive's, because he now lies as the turn left him;
    // KeeperSaveRules::getUpAni() has rows for the turn names.
    next->flyAniName = turnAniName;
    next->init();
}
