#include "controls/FakeMovingBall.h"

#include <algorithm>
#include <cmath>

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

using engine::Vector3;

namespace {

constexpr float kHalfPitchWidth = 24.44f;
constexpr float kSpinDegreesPerSecond = 800;
constexpr float kBounceKeep = 0.7f;

Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

void setColliderEnabled(engine::GameObject& ball, bool on) {
    if (auto* collider = ball.getComponent<engine::Collider>()) collider->setEnabled(on);
}

}  // namespace

FakeMovingBall* FakeMovingBall::launch(engine::GameObject& ball, const Pass& pass) {
    auto* fake = ball.addComponent<FakeMovingBall>();
    fake->targetPos = pass.targetPos;
    fake->time = pass.time;
    fake->moveDir = pass.moveDir.normalized();
    fake->yType = pass.yType;
    fake->dis = pass.dis;
    fake->playerTall = pass.playerTall;
    fake->autoDestroyWhenArrive = pass.autoDestroyWhenArrive;
    fake->init();
    return fake;
}

void FakeMovingBall::init() {
    _rig = getComponent<BallBody>();
    if (!_rig) {
        engine::Log::error("FakeMovingBall: not on the ball; no pass");
        engine::destroy(this);
        return;
    }
    _radius = _rig->colliderWidth() * 0.5f;
    const Vector3 ballPos = _rig->position();
    Randomor random(std::fabs(ballPos.z) + std::fabs(ballPos.x) + std::fabs(ballPos.y));
    _rig->setKinematic(true);
    _startTime = engine::Time::time();
    if (!(time >= MIN_TIME)) {
        engine::Log::warning("FakeMovingBall: a flight of " + std::to_string(time) + " s lasts " +
                             std::to_string(MIN_TIME) + " s");
        time = MIN_TIME;
    }

    Vector3 S = targetPos + moveDir * dis;
    if (S.z > GameConfig::doorPos.z) {
        moveDir.z = 0;
        S = ballPos + moveDir.normalized() * random.Range(9.0f, 11.0f);
    }
    if (S.x >= GameConfig::doorPos.x + kHalfPitchWidth || S.x <= GameConfig::doorPos.x - kHalfPitchWidth) {
        moveDir.x = 0;
        S = ballPos + moveDir.normalized() * random.Range(9.0f, 11.0f);
    }
    const float y0 = targetPos.y - 0.5f * gravity * time * time;
    moveDir = flat(S - targetPos).normalized();
    if (moveDir == Vector3::zero) {
        // A start right above the target would drop the ball with nothing to turn it by: the pass comes
        // along the pitch from behind the target instead.
        engine::Log::warning(
            "FakeMovingBall: no direction to come from; the pass comes from behind the target");
        moveDir = Vector3::back;
        S = targetPos + moveDir * (dis > 0 ? dis : random.Range(9.0f, 11.0f));
    }

    float startY = y0;
    if (yType == USE_RAN_LOWER_Y) {
        startY = random.Range(playerTall / 5, playerTall * 1.35f);
    } else if (yType == USE_BOTTOM_Y) {
        startY = _radius;
    } else if (yType == USE_RAN_LOWER_Y2) {
        startY = random.Range(playerTall / 5, playerTall);
    }
    startPos = {S.x, startY, S.z};
    _rig->setPosition(startPos);
    dis = flat(targetPos - startPos).magnitude();
    _vel = -moveDir * (dis / time);

    setColliderEnabled(*gameObject(), false);
    _rotateDir = engine::Quaternion::Euler(0, 90, 0) * -moveDir;
    if (Ball* ball = getComponent<Ball>()) ball->setEnableTail(true);
    _flown = 0;
    _lastStep = _startTime;
    _arrived = false;
    _started = true;
}

bool FakeMovingBall::heldBySession() const {
    const KickSession* session = KickSession::instance();
    return session && session->isFirstBallReady && !session->playing();
}

// The flight keeps its own clock: a pass held by the session or by canMove resumes where it stopped, the
// first step also covers the time since init, and the last is cut so that the ball ends exactly over the
// target after time. Each step follows the fall exactly, so a pass from rest arrives at the target height.
void FakeMovingBall::fixedUpdate() {
    if (!_started || _arrived || !_rig) return;
    const float now = engine::Time::time();
    const float since = now - _lastStep;
    _lastStep = now;
    if (!canMove || heldBySession()) return;
    const float h = std::min(since, time - _flown);
    if (h > 0) {
        Vector3 p = _rig->position() + _vel * h;
        p.y += 0.5f * gravity * h * h;
        _vel.y += gravity * h;
        if (p.y < _radius) {
            _vel.y = std::fabs(_vel.y) * kBounceKeep;
            // A rebound that one step's gravity takes back at once leaves the ball rolling on the ground.
            if (_vel.y <= std::fabs(gravity) * h) _vel.y = 0;
            p.y = _radius;
        }
        _rig->setPosition(p);
        engine::Transform* t = transform();
        t->setRotation(engine::Quaternion::AngleAxis(kSpinDegreesPerSecond * h, _rotateDir) * t->rotation());
        _flown += h;
    }
    if (_flown >= time) _arrived = true;
}

void FakeMovingBall::lateUpdate() {
    if (!_started || !autoDestroyWhenArrive) return;
    KickSession* session = KickSession::instance();
    if (!session || !session->isFirstBallReady) return;
    session->setLastBallVel(_vel);
    OnDone();
}

void FakeMovingBall::OnDone() {
    if (isDestroyPending()) return;
    setColliderEnabled(*gameObject(), true);
    engine::destroy(this);
}
