#pragma once
#include "core/BaseAI.h"

// The ball rebounds off an opponent. A stand-in until the field-player AI is built: he stops, watches
// the ball for half a second without its deflection or fall animation, and goes back to his default state.
class EnemeyHitBallAI : public BaseAI {
public:
    static constexpr float WATCH_TIME = 0.5f;  // seconds

    void init() override;
    void update() override;
};
