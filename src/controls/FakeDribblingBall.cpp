/*
 * Moves the ball by hand for one dribble touch. start takes the body out of the physics and fixes
 * the path's start, duration and roll axis. After that lateUpdate sets the position each frame: x
 * and z come from an eased share of the elapsed time, while the height comes from spdY, integrated
 * on its own with gravity and bounces. When the share reaches 1, finish gives the body back to the
 * physics and removes the component. targetPos, time and spdY must be set before start runs, since
 * it derives the path from the first two.
 */
#include "controls/FakeDribblingBall.h"

#include <cmath>

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kChipGravity = 1.35f;
constexpr float kBounceKeep = 0.6f;
constexpr float kRestSpeed = 0.01f;
// Applied once a frame, not per second.
constexpr float kSpinDecay = 0.99f;

}  // namespace

void FakeDribblingBall::start() {
    ball = Ball::instance();
    _rig = ball ? ball->getComponent<BallBody>() : nullptr;
    if (!_rig) {
        engine::Log::error("FakeDribblingBall: no match ball; no touch");
        engine::destroy(this);
        return;
    }
    _rig->setKinematic(true);
    _radius = _rig->colliderWidth() * 0.5f;
    _startPos = _rig->position();
    // Written as a negation so that a NaN time is raised as well; time is a divisor below and in
    // lateUpdate.
    if (!(time >= MIN_TIME)) time = MIN_TIME;
    _dir = Vector3{targetPos.x - _startPos.x, 0.0f, targetPos.z - _startPos.z}.normalized();
    // A quarter turn about the vertical makes the roll axis horizontal and square to the travel.
    _rotateDir = engine::Quaternion::Euler(0, 90, 0) * _dir;
    _startTime = engine::Time::time();
    if (KickSession* session = KickSession::instance())
        session->setLastBallVel((targetPos - _startPos) / time);
}

void FakeDribblingBall::lateUpdate() {
    Ball* b = ball.get();
    if (_destroyed || !_rig || !b) return;
    const KickSession* session = KickSession::instance();
    if (session && !session->playing() && session->isFirstBallReady) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = b->transform();
    // A touch straight up or onto the spot has no way to roll: the ball does not spin then.
    if (_rotateDir != Vector3::zero)
        t->setRotation(engine::Quaternion::AngleAxis(_rotateSpd * dt * rotSpdScale, _rotateDir) *
                       t->rotation());
    _rotateSpd *= kSpinDecay;

    const float p = Mathf::Clamp01((engine::Time::time() - _startTime) / time);
    const float e = std::sin(p * Mathf::PI / 2);
    // Both curves start fast and slow down. Halfway through, e is about 0.707: a chip has covered
    // 71% of the way, a ground touch 0.85 * 0.707 + 0.15 * 0.5, about 68%.
    const float f = isChipDribble ? e : 0.85f * e + 0.15f * p;
    const Vector3 along = Vector3::Lerp(_startPos, targetPos, Mathf::Min(f, 1.0f));

    spdY += b->realGravity() * dt * (isChipDribble ? kChipGravity : 1.0f);
    float y = _rig->position().y + spdY * dt;
    // The centre may not sink below one radius. A landing at 2 m/s leaves at 1.2 m/s upwards.
    if (y < _radius) {
        y = _radius;
        spdY = std::fabs(spdY) * kBounceKeep;
        if (spdY <= kRestSpeed) spdY = 0;
    }
    _rig->setPosition({along.x, y, along.z});
    if (f >= 1) finish();
}

void FakeDribblingBall::finish() {
    // The flag makes any further lateUpdate return before it can move the released body.
    _destroyed = true;
    _rig->setKinematic(false);
    engine::destroy(this);
}
