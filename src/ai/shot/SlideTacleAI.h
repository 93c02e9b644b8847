#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A slide tackle to targetPos, where it meets the ball. A stand-in until the defence AI is built: the
// player faces the point, slides to it at twice its distance per second (at most his top speed) and
// recovers when the slide's animation ends.
class SlideTacleAI : public BaseAI {
public:
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};

    void init() override;
};
