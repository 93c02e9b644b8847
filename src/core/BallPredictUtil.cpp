/*
 * Predicts the ball in closed form, without stepping through time. dropPoint finds when and how it
 * reaches a height, and estimatePos uses that landing to choose between free flight and the
 * rebound after it.
 */
#include "core/BallPredictUtil.h"

#include <cmath>

#include "core/MatchHelper.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

void BallPredictUtil::dropPoint(float y, Vector3 nowPos, Vector3 nowVel, float gravity, float drag,
                                float bounce, bool useMaxTime, BallDropPoint& dp) {
    float tau = MatchHelper::getDropTime(y, nowPos, nowVel, gravity, useMaxTime);
    Vector3 flat{nowVel.x, 0.0f, nowVel.z};
    // Drag acts as a constant deceleration along the ground path; the height comes from y alone.
    dp.pos = Vector3{nowPos.x, y, nowPos.z} + flat * tau - flat.normalized() * (0.5f * drag * tau * tau);
    dp.reachTime = tau;
    // The vertical speed is reversed and scaled: falling at 5 m/s with bounce 0.6 gives 3 m/s up.
    dp.reachVel = {nowVel.x, -(nowVel.y + gravity * tau) * bounce, nowVel.z};
}

Vector3 BallPredictUtil::estimatePos(Vector3 p, Vector3 v, float gravity, Vector3 velDeltaBySpin, float t,
                                     bool useSpin, float bounce) {
    Vector3 out{p.x + v.x * t, 0.0f, p.z + v.z * t};
    BallDropPoint landing;
    dropPoint(REST_HEIGHT, p, v, gravity, 0.0f, bounce, true, landing);
    if (t > landing.reachTime) {
        // reachVel already carries one bounce factor; the rebound takes another.
        float d = t - landing.reachTime;
        // Only one rebound is modelled; after it the ball stays at rest height.
        out.y = Mathf::Max(REST_HEIGHT,
                           REST_HEIGHT + std::fabs(landing.reachVel.y) * bounce * d + 0.5f * gravity * d * d);
    } else {
        out.y = p.y + v.y * t + 0.5f * gravity * t * t;
    }
    if (useSpin) out += velDeltaBySpin * (0.5f * t * t);
    return out;
}
