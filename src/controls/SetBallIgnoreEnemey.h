#pragma once
#include "engine/core/Component.h"

// Lets a shot pass through the opponents standing right at the ball: the ball touches only the ground for
// a quarter of a second.
class SetBallIgnoreEnemey : public engine::Component {
public:
    static constexpr float DURATION = 0.25f;  // seconds of game time

    void init();
    void reset();
};
