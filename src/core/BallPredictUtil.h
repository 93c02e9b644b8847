#pragma once
#include "core/BallDropPoint.h"
#include "engine/math/Vector3.h"

// The flight predictions as pure functions: constant gravity, one bounce at most, spin as a constant
// horizontal acceleration. MovePredict runs them every frame; the ball's dip test looks ahead with them.
struct BallPredictUtil {
    // Centre height of a ball resting on the ground.
    static constexpr float REST_HEIGHT = 0.175f;

    // Fills dp with the crossing of height y by a ball at nowPos moving with nowVel under the signed
    // vertical acceleration gravity (negative is down). A height never reached gives reachTime 0 at the
    // ball's own horizontal place. The horizontal travel slows by drag; reachVel keeps the horizontal
    // velocity and reverses the vertical one, scaled by bounce.
    static void dropPoint(float y, engine::Vector3 nowPos, engine::Vector3 nowVel, float gravity, float drag,
                          float bounce, bool useMaxTime, BallDropPoint& dp);

    // Where a ball at p moving with v is after t seconds: no drag, one rebound off the ground at most,
    // then resting; with useSpin the spin's velDeltaBySpin acts as a constant acceleration.
    static engine::Vector3 estimatePos(engine::Vector3 p, engine::Vector3 v, float gravity,
                                       engine::Vector3 velDeltaBySpin, float t, bool useSpin, float bounce);
};
