/*
 * Walks a player toward a point in the ground plane by setting the body's velocity and turning the
 * transform. moveUpdate works a frame at a time and returns true on arrival; currentSpd and
 * currentRotSpdScale carry over between calls, so speed and turning build up gradually. Unless
 * rotation is ignored, facing away from the way to go limits the speed, so the player turns first
 * and then runs.
 */
#include "core/PlayerMove.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kAcceleration = 15;  // m/s²

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

float facingSpeedFactor(float cosine) {
    if (cosine > 0.5f) return 1;
    // Joins smoothly at 0.5, where f is 1; at a right angle the result is about 0.30, and facing
    // straight away it is 0.
    float f = (cosine + 1) / 1.5f;
    return f * f * f;
}

void PlayerMove::awake() {
    _rig = getComponent<engine::Rigidbody>();
    _myTrans = transform();
}

Vector3 PlayerMove::velocity() const {
    return _rig ? _rig->velocity() : Vector3::zero;
}

void PlayerMove::setVelocity(Vector3 v) {
    if (_rig) _rig->setVelocity(v);
}

bool PlayerMove::moveUpdate(Vector3 targetPos, float maxSpd, float keepDis, ArriveMoveEnum arriveMoveType,
                            bool ignoreRotation) {
    const float dt = engine::Time::deltaTime();
    const Vector3 pos = _myTrans->position();
    // The goal stays at the player's own height, so the arrival test below works in the ground plane.
    Vector3 goal{targetPos.x, pos.y, targetPos.z};
    Vector3 d = goal - pos;
    const Vector3 firstDir = d.normalized();
    float m = d.magnitude();
    Vector3 dir = firstDir;

    if (keepDis > 0) {
        // 5 m away with keepDis 2 leaves a goal 3 m off; already inside keepDis the goal is the
        // player's own place, which counts as arrived below.
        goal = m > keepDis ? goal - dir * keepDis : pos;
        d = goal - pos;
        m = d.magnitude();
        dir = d.normalized();
    }

    if (dir == Vector3::zero) {
        // dir is zero here, so the turn uses the direction taken before keepDis shortened the way.
        if (velocity().magnitude() < 1 && !ignoreRotation) rotateToMoveDir(firstDir);
        return true;
    }

    const float f = ignoreRotation ? 1 : rotateToMoveDir(dir);
    const bool slowIn = m < 1 && arriveMoveType == ArriveMoveEnum::PRE_DECELERATE;
    // Half a metre out, facing the goal with maxSpd 6, the slowed limit is 3.
    const float b = slowIn ? m * f * maxSpd : f * maxSpd;
    if (currentSpd < b) currentSpd += kAcceleration * dt;
    currentSpd = Mathf::Min(currentSpd, b);

    const Vector3 next = pos + dir * (dt * maxSpd) * 2;
    // Zero or negative once two frames at maxSpd would reach the goal: at 6 m/s and 0.02 s that is
    // the last 0.24 m.
    if (Vector3::Dot(goal - pos, goal - next) <= 0) {
        if (arriveMoveType == ArriveMoveEnum::IMMDIATELY_STOP) {
            stopMoveNow();
        } else {
            decelerate();
        }
        return true;
    }

    if (m < dt * currentSpd) currentSpd = m / dt;
    setVelocity((ignoreRotation ? dir : _myTrans->forward()) * currentSpd);
    return false;
}

float PlayerMove::rotateToMoveDir(Vector3 dir) {
    // Closes the gap to 1 by a share of the frame time: 0.5 becomes 0.51 after 0.02 s.
    currentRotSpdScale = Mathf::Lerp(currentRotSpdScale, 1, engine::Time::deltaTime());
    rotateToDirection(dir, rotateSpd * currentRotSpdScale);
    return facingSpeedFactor(Vector3::Dot(_myTrans->forward(), dir));
}

void PlayerMove::rotateToDirection(Vector3 dir, float maxRotateSpd) {
    Vector3 h = flat(dir);
    if (h.x == 0 && h.z == 0) return;
    Quaternion want = Quaternion::LookRotation(h);
    _myTrans->setRotation(Quaternion::RotateTowards(_myTrans->rotation(), want, maxRotateSpd));
}

void PlayerMove::rotateToDirectionLerp(Vector3 dir, float spdRatio) {
    Vector3 h = flat(dir);
    if (h.x == 0 && h.z == 0) return;
    Quaternion want = Quaternion::LookRotation(h);
    _myTrans->setRotation(Quaternion::Lerp(_myTrans->rotation(), want, engine::Time::deltaTime() * spdRatio));
}

void PlayerMove::rotateTo(Vector3 targetPos, float spdRatio) {
    Vector3 h = flat(targetPos - _myTrans->position());
    if (h.x == 0 && h.z == 0) return;
    // Zero or less asks for the whole turn at once: at 0.02 s the factor is about 20000.
    float ratio = spdRatio <= 0 ? 999999.0f : spdRatio;
    Quaternion want = Quaternion::LookRotation(h);
    _myTrans->setRotation(Quaternion::Lerp(_myTrans->rotation(), want, ratio * engine::Time::deltaTime()));
}

void PlayerMove::stopMoveNow() {
    Vector3 v = velocity();
    setVelocity({0, v.y, 0});
}

void PlayerMove::decelerate() {
    Vector3 v = velocity();
    setVelocity({v.x * 0.95f, v.y, v.z * 0.95f});
}
