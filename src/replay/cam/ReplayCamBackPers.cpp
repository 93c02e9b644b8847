/*
 * Turns a camera that stays in place towards the ball, through followBall(), which runs eased on
 * each late update and at once on enabling and on the playback's first frames. awake() records the
 * placed field of view and angles, from which the locked variant's zoom and tilt limits are
 * computed.
 */
#include "replay/cam/ReplayCamBackPers.h"

#include <algorithm>
#include <cmath>

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using replay_cam::G;

namespace {

constexpr float kOutLine = 2.5f;  // past the goal line: the ball is in the net

// Maps 0..360 to -180..180, so 350 becomes -10 and can be clamped round level.
float signedAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void ReplayCamBackPers::awake() {
    ABaseCam::awake();
    if (!replay_cam::keepForReplayOnly(*this)) return;
    if (cam) _orgFOV = cam->fieldOfView;
    _orgAngle = transform()->eulerAngles();
}

void ReplayCamBackPers::onEnable() {
    _firstFrame.refollow(this);
    pitch.showDetailed(true);
    if (!lockAngleX) {
        pitch.init();
        pitch.bigBallGround(true);
    }
    ABaseCam::onEnable();
    followBall(false);
}

void ReplayCamBackPers::onDisable() {
    _firstFrame.unlink();
    pitch.showDetailed(false);
    pitch.bigBallGround(false);
    ABaseCam::onDisable();
}

void ReplayCamBackPers::followBall(bool lerp) {
    if (!targetTrans || !cam) return;
    const Vector3 ball = targetTrans->position();
    Vector3 look = ball;
    if (ball.z < G.z + kOutLine) {
        _outPos = Vector3::zero;
    } else {
        // Zero stands for no point held yet, so only the first position past the line is taken; a
        // ball back before it clears the point.
        if (_outPos == Vector3::zero) _outPos = {ball.x, ball.y, G.z + kOutLine};
        look = _outPos;
    }
    Vector3 aim = Quaternion::LookRotation(look - transform()->position()).eulerAngles();
    const float tilt = signedAngle(aim.x);
    aim.x = lockAngleX ? std::clamp(tilt, _orgAngle.x, _orgAngle.x + 10) : std::clamp(tilt, -15.0f, 10.0f);
    // Both ranges centre on 180: 70 degrees to either side when locked, 90 otherwise.
    aim.y = lockAngleX ? std::clamp(aim.y, 110.0f, 250.0f) : std::clamp(aim.y, 90.0f, 270.0f);
    aim.z = 0;
    const float k = lockAngleX ? 3.0f : 7.0f;
    const float s = lerp ? k * engine::Time::deltaTime() : 1;
    transform()->setRotation(Quaternion::Lerp(transform()->rotation(), Quaternion::Euler(aim), s));
    if (lockAngleX)
        cam->fieldOfView = engine::Mathf::Lerp(_orgFOV, 0.9f * _orgFOV, std::abs(G.z - ball.z) / 30);
}
