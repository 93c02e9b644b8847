#include "controls/BallKeepMovingAfterDribble.h"

#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

constexpr float kDampPerStep = 0.99f;
constexpr float kStopBeforeLine = 0.15f;
constexpr float kRollSpin = 8;  // rad/s per m/s of forward speed
// A strike is what leaves the ball clearly faster than the touch did; the physics' own rounding at the
// first step (before any damping) must not count as one.
constexpr float kStrikeMargin = 1.01f;
constexpr float kStrikeSlack = 0.01f;  // (m/s)²

int shotsTaken() {
    const KickSession* session = KickSession::instance();
    return session ? session->shootedNum : 0;
}

bool sessionPlaying() {
    const KickSession* session = KickSession::instance();
    return !session || session->playing();
}

}  // namespace

void BallKeepMovingAfterDribble::awake() {
    _rig = getComponent<BallBody>();
    shootNum = shotsTaken();
    if (!_rig) return;
    _rig->setAngularVelocity(Vector3::zero);
    vel = _orgVel = _rig->velocity();
}

void BallKeepMovingAfterDribble::fixedUpdate() {
    if (shotsTaken() != shootNum) {
        remove();
        return;
    }
    if (sessionPlaying() && _rig && !_rig->isKinematic()) {
        vel.x *= kDampPerStep;
        vel.z *= kDampPerStep;
    }
}

void BallKeepMovingAfterDribble::lateUpdate() {
    const KickSession* session = KickSession::instance();
    if ((session && session->isKickBallOut) || shotsTaken() != shootNum || !_rig) {
        remove();
        return;
    }
    // Something struck it harder than the touch did.
    if (_rig->velocity().sqrMagnitude() > _orgVel.sqrMagnitude() * kStrikeMargin + kStrikeSlack) {
        remove();
        return;
    }
    if (_rig->isKinematic() || !sessionPlaying()) return;
    _rig->setVelocity({vel.x, _rig->velocity().y, vel.z});
    _rig->setAngularVelocity({kRollSpin * vel.z, 0, 0});
    if (_rig->position().z >= GameConfig::doorPos.z - kStopBeforeLine && _rig->velocity().z > 0) {
        _rig->setVelocity(Vector3::zero);
        _rig->setAngularVelocity(Vector3::zero);
        remove();
    }
}

void BallKeepMovingAfterDribble::remove() {
    engine::destroy(this);
}
