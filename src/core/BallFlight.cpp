/*
 * Computes one frame's velocity correction from a snapshot of the ball: sidespin turns the
 * velocity, extra gravity is added, then dip and talent pull it down. The spin acceleration and
 * realGravity are worked out before the dip, because needDrop passes both to the look-ahead in
 * BallPredictUtil.
 */
#include "core/BallFlight.h"

#include <cmath>

#include "core/BallPredictUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kSpinRate = 0.35f;
constexpr float kFarSqrDistance = 900.0f;  // 30 m from the shot
constexpr float kMaxSpinAccelSqr = 100.0f;

}  // namespace

BallFlight::Step BallFlight::step(const State& s, float dt) {
    const Vector3 v = s.velocity;
    const Vector3 p = s.position;
    float spin = kSpinRate * s.angularVelocity.y;
    // Far from the shot the rate applies twice, leaving 0.35 * 0.35 = 0.1225 of the spin.
    if ((p - s.shootPos).sqrMagnitude() >= kFarSqrDistance) spin *= kSpinRate;
    // Tuned at 62.5 frames per second, hence dt / 0.016.
    float angle = spin * ((dt / 0.016f) * (s.spinRatio * 0.05218f));
    // A turn about the vertical axis changes neither the speed nor v.y. With a spin of 10, ratio 1
    // and dt 0.016 it is about 0.18 degrees.
    Vector3 out = engine::Quaternion::Euler(0.0f, angle, 0.0f) * v;

    Step r;
    r.velDeltaBySpin = dt == 0 ? Vector3::zero : (out - v) / dt;
    // Too large a value is dropped, not clamped; this affects predictions only, as out keeps its
    // turn.
    if (r.velDeltaBySpin.sqrMagnitude() > kMaxSpinAccelSqr) r.velDeltaBySpin = Vector3::zero;

    r.realGravity = s.extraGravity + GameConfig::gravity;
    out.y += dt * s.extraGravity;

    if (needDrop(s, out, {p.x - s.shootPos.x, 0.0f, p.z - s.shootPos.z}, p, r.realGravity,
                 r.velDeltaBySpin)) {
        // Folded into realGravity as this step's velocity change, not as an acceleration.
        float k = dt * (Mathf::Lerp(0.0f, -1.0f, std::fabs(s.angularVelocity.y) * 0.0625f) - s.dropRatio);
        // With dt 0.016, spin 8 and dropRatio 1, k is 0.016 * (-0.5 - 1) = -0.024 m/s.
        out.y += k;
        r.realGravity += k;
    }
    if (s.dropRatioByTalent > 0) {
        out.y -= dt * s.dropRatioByTalent;
        r.realGravity -= dt * s.dropRatioByTalent;
    }
    r.velocity = out;
    return r;
}

bool BallFlight::needDrop(const State& s, Vector3 vel, Vector3 movedDis, Vector3 ballPos, float realGravity,
                          Vector3 velDeltaBySpin) {
    if (!(vel.z > 0)) return false;
    if (ballPos.z > GameConfig::doorPos.z + 0.3f) return false;
    // No dip within the first 6 m of travel.
    if (!(movedDis.sqrMagnitude() > 36.0f)) return false;
    if (!(s.position.y > GameConfig::doorHeight - s.ballRadius)) return false;
    if (!(s.doorPos.z - ballPos.z < 13.5f)) return false;
    if (!(std::fabs(ballPos.x - s.doorPos.x) < 15.0f)) return false;
    // The first test guarantees vel.z > 0, so this never divides by zero.
    float t = (s.doorPos.z - s.position.z) / vel.z;
    Vector3 atLine =
        BallPredictUtil::estimatePos(s.position, s.velocity, realGravity, velDeltaBySpin, t, true, s.bounce);
    return atLine.y >= GameConfig::doorHeight - 1.8f * s.ballRadius;
}
