/*
 * Turns a player's measured speed into an animator parameter and steers the head and body toward a
 * look target. update must come first in a frame, since the speed it stores decides in lateUpdate
 * whether the player looks at the target or brings the head back to neutral. A look then goes one
 * of two ways, the head alone or the head with the body following. The turns ease by a share of
 * the remaining angle each frame.
 */
#include "core/PlayerAct.h"

#include "core/APlayer.h"
#include "core/KickPlaying.h"
#include "core/KickSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// An Euler angle read back in 0..360 as -180..180.
float signedAngle(float degrees) {
    // 350 becomes -10; clamped as 350 it would land on the upper limit instead.
    return degrees > 180 ? degrees - 360 : degrees;
}

Quaternion clampPitch(Quaternion q, float minPitch, float maxPitch) {
    Vector3 e = q.eulerAngles();
    return Quaternion::Euler(Mathf::Clamp(signedAngle(e.x), minPitch, maxPitch), e.y, e.z);
}

}  // namespace

void PlayerAct::awake() {
    player = getComponent<APlayer>();
    myRig = getComponent<engine::Rigidbody>();
    myTrans = transform();
}

void PlayerAct::start() {
    // The replay poses the bodies itself.
    if (KickSession::playingRecording()) {
        // update and lateUpdate test this flag too, so switching the component back on does not
        // revive them.
        _disabled = true;
        setEnabled(false);
        return;
    }
    if (!player) player = getComponent<APlayer>();
    if (!bodyTrans || !headTrans)
        engine::Log::warning("PlayerAct on " + name() + ": no body or head to turn");
}

engine::Animator* PlayerAct::animator() {
    // While none is found each call searches again, so an animator added later is still picked up.
    if (!_ani) _ani = getComponentInChildren<engine::Animator>(true);
    return _ani.get();
}

void PlayerAct::setBoolIfChanged(std::string_view param, bool value) {
    engine::Animator* a = animator();
    if (a && a->getBool(param) != value) a->setBool(param, value);
}

void PlayerAct::setFloatIfChanged(std::string_view param, float value) {
    engine::Animator* a = animator();
    if (a && a->getFloat(param) != value) a->setFloat(param, value);
}

void PlayerAct::setSpeed(float value) {
    engine::Animator* a = animator();
    if (a && a->enabled()) setFloatIfChanged(PARAM_SPEED, value);
}

void PlayerAct::calAni() {
    float top = player ? player->maxSpd : 0;
    // A speed of 3 with a top speed of 6 gives 0.5; the ratio is not clamped, so a faster body
    // goes above 1.
    setSpeed(top > 0 ? _playerSpd / top : 0);
}

void PlayerAct::setAniControlBySpeed(bool value) {
    _aniControlBySpeed = value;
    setBoolIfChanged(runOrStandBool, value);
}

void PlayerAct::setLookAtTarget(Transform* target) {
    _lookAtTarget = target;
    if (!target) onlyTurnHead = false;
}

void PlayerAct::Reset() {
    setDefendStand(false);
    setDefendWalk(false);
    setLookAtTarget(nullptr);
    if (engine::Animator* a = animator()) a->setTrigger(resetTrigger);
}

void PlayerAct::update() {
    if (_disabled) return;
    // Measured even when the animation is not driven by speed, because updateLook needs it.
    _playerSpd = myRig ? myRig->velocity().magnitude() : 0;
    if (aniControlBySpeed() && myRig && !myRig->isKinematic()) calAni();
}

void PlayerAct::lateUpdate() {
    if (_disabled || paused) return;
    updateLook();
}

void PlayerAct::updateLook() {
    if (!canUpdateHead || !bodyTrans || !headTrans) return;
    Transform* target = _lookAtTarget.get();
    // Above 0.3 the look is suspended, not dropped: the target stays set and is taken up again
    // when the player slows.
    if (!target || _playerSpd > 0.3f) {
        rotHeadBack(bodyTrans.get(), headTrans.get(), turnSpdRatio);
    } else if (onlyTurnHead) {
        lookAt(bodyTrans.get(), headTrans.get(), target->position(), turnSpdRatio);
    } else {
        lookAtAndTurn(bodyTrans.get(), headTrans.get(), target->position(), turnSpdRatio);
    }
}

void PlayerAct::lookAtAndTurn(Transform* body, Transform* head, Vector3 targetPos, float spdRatio) {
    if (!body || !head) return;
    const float k = engine::Time::deltaTime() * spdRatio;
    Quaternion headWant = clampPitch(Quaternion::LookRotation(targetPos - head->position()), -22, 18);
    Vector3 flatDir = targetPos - body->position();
    flatDir.y = 0;
    // A target straight above or below gives no heading, so the body keeps its rotation.
    Quaternion bodyWant = flatDir == Vector3::zero ? body->rotation() : Quaternion::LookRotation(flatDir);

    float a = Quaternion::Angle(body->rotation(), head->rotation());
    // The flag gives the turn two thresholds: with the default 55 a gap of 60 degrees starts it,
    // and it runs on through 30 until the gap is 5 or less. With a single limit the body could
    // stop just under 55 and soon start again.
    if (a > headRotMaxAngle) isBodyFacing = true;
    if (isBodyFacing && a > 5) {
        body->setRotation(Quaternion::Lerp(body->rotation(), bodyWant, k));
        head->setRotation(Quaternion::Lerp(head->rotation(), body->rotation(), k));
        return;
    }
    isBodyFacing = false;
    head->setRotation(Quaternion::Lerp(head->rotation(), headWant, k * 2));
}

// The way to the target is taken in the axes the head's local rotation lives in (its parent's): in the
// head's own axes the wanted rotation would follow the head as it turns and settle half-way.
void PlayerAct::lookAt(Transform* body, Transform* head, Vector3 targetPos, float spdRatio, bool onlyRotX) {
    if (!head || !isKickPlaying()) return;
    const Transform* space = head->parent() ? head->parent() : body;
    Vector3 dir = targetPos - head->position();
    if (space) dir = space->inverseTransformDirection(dir);
    Vector3 e = Quaternion::LookRotation(dir).eulerAngles();
    float yawLimit = onlyRotX ? 0 : headRotMaxAngle;
    float pitch = Mathf::Clamp(signedAngle(e.x), -25, 18);
    // A target at 300 degrees reads as -60 and is held at -55 with the default limit.
    float yaw = Mathf::Clamp(signedAngle(e.y), -yawLimit, yawLimit);
    float k = engine::Time::deltaTime() * spdRatio * 2;
    head->setLocalRotation(Quaternion::Lerp(head->localRotation(), Quaternion::Euler(pitch, yaw, 0), k));
}

void PlayerAct::turnTo(Transform* body, Vector3 targetPos, float spdRatio) {
    if (!body) return;
    Vector3 flatDir = targetPos - body->position();
    flatDir.y = 0;
    if (flatDir == Vector3::zero) return;
    float k = engine::Time::deltaTime() * spdRatio;
    body->setRotation(Quaternion::Lerp(body->rotation(), Quaternion::LookRotation(flatDir), k));
}

void PlayerAct::rotHeadBack(Transform*, Transform* head, float spdRatio) {
    if (!head) return;
    // The lerp closes only part of the gap each frame, so the last half degree is snapped.
    if (Quaternion::Angle(head->localRotation(), Quaternion::identity) <= 0.5f) {
        head->setLocalRotation(Quaternion::identity);
        return;
    }
    float k = engine::Time::deltaTime() * spdRatio * 1.2f;
    head->setLocalRotation(Quaternion::Lerp(head->localRotation(), Quaternion::identity, k));
}
