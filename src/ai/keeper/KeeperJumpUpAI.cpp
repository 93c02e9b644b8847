/*
 * Launches the keeper at the point where the ball will be after a set time. init() predicts that
 * point, sets the launch velocity and listens for ball contacts; from there either onHitBall()
 * hands over to KeeperHoldBallAI or playJumpAni() sees the landing and land() leads to
 * KeeperRestoreAI. time must be set before init(), and ballHitByOther is read only on landing.
 */
#include "ai/keeper/KeeperJumpUpAI.h"

#include "ai/field/FieldAI.h"
#include "ai/keeper/KeeperHoldBallAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {

constexpr float kLiftOff = 0.05f;  // s before the jump's clip starts

}  // namespace

void KeeperJumpUpAI::init() {
    if (!keeper || !ball) return;
    keeper->useHandCollider(false);
    setAniBySpeed(false);
    const Vector3 v = ballVel();
    // Flat motion is taken as steady and height as free fall. With v.y -2, gravity -10 and time
    // 0.3, the ball drops 0.6 + 0.45 = 1.05 m.
    targetPos = ballPos() + MatchHelper::getNoYVec(v) * time +
                Vector3::up * (v.y * time + 0.5f * ball->realGravity() * time * time);
    const Vector3 launch =
        KeeperSaveRules::jumpUpVelocity(myPos(), targetPos, keeper->jumpUpDetal.y, time, keeper->maxJumpSpd);
    myRig->setIsKinematic(false);
    myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    myRig->setVelocity(launch);
    startRoutine(playJumpAni());
    const Vector3 facing = MatchHelper::getNoYVec(launch);
    // A purely vertical launch gives no direction to face, so he keeps his rotation.
    if (facing.sqrMagnitude() > 0)
        _turn = engine::Tween::rotate(myTrans.get(), engine::Quaternion::LookRotation(facing), 0.3f);
    addHitBallHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
    // Stay contacts count too, so a touch refused by onHitBall() can still be taken while it
    // lasts.
    addHitBallStayHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
}

void KeeperJumpUpAI::onPause() {
    BaseKeeperAI::onPause();
    if (_turn) _turn->pause();
}

void KeeperJumpUpAI::onResume() {
    BaseKeeperAI::onResume();
    if (_turn) _turn->resume();
}

engine::Routine KeeperJumpUpAI::playJumpAni() {
    auto landed = fieldai::endOnce(
        *this, [this] { startRoutine(land()); }, kLiftOff + fieldai::LANDING_WAIT, "the landing");
    co_await engine::seconds(kLiftOff);
    player->ani->play("JumpUpFlyTop");
    for (;;) {
        co_await NotPause();
        if (player->grounded) break;
        co_await engine::nextFrame();
    }
    landed();
}

engine::Routine KeeperJumpUpAI::land() {
    float end = 0.3f;
    if (ballHitByOther) {
        player->ani->play("JumpUpGroundDown2");
        end = 1.3f;
    } else {
        player->ani->play("JumpUpGetUpUnHold");
    }
    co_await engine::seconds(end);
    setAI<KeeperRestoreAI>()->init();
}

void KeeperJumpUpAI::onHitBall(TouchPoint touchPoint) {
    playHardContactSound(ballVel().magnitude());
    const KickSession* s = session();
    if (_hitted || _replaced || !s || s->isLose() || s->isWin() || !s->playing()) return;
    // Contacts in the first 0.2 s after the shot are dropped without setting _hitted, which leaves
    // later ones open.
    if (engine::Time::time() - s->shootTime < 0.2f) return;
    _hitted = true;
    auto* hold = setAI<KeeperHoldBallAI>();
    // Both fields come before init(), which picks the parry and the clips from them.
    hold->holdPoint = touchPoint;
    hold->flyAniName = "JumpUpFlyTop";
    hold->init();
}
