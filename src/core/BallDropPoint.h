#pragma once
#include "engine/math/Vector3.h"

// Where the ball is predicted to cross a height. A reachTime of 0 or less marks a height it never reaches.
struct BallDropPoint {
    float reachTime = 0;  // seconds from the state it was computed from
    engine::Vector3 pos{0.0f, 0.0f, 0.0f};
    engine::Vector3 reachVel{0.0f, 0.0f, 0.0f};  // just after a bounce there
    engine::Vector3 normal{0.0f, 0.0f, 0.0f};    // the keeper's states fill it; the prediction does not
};
