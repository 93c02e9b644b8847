#pragma once
#include "core/BaseAI.h"

// The player stops, watches the ball and recovers. A stand-in until the defence AI is built: he stands and
// looks at the ball, and after time (when positive, else after a second) or once the kick is decided he
// recovers through PlayerRestoreAI.
class WatchBallAI : public BaseAI {
public:
    static constexpr float STAND_IN_WATCH = 1.0f;  // seconds, when no time is given

    bool noDefendStand = false;
    float time = 0;  // seconds; 0 or less: until the stand-in gives up

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void update() override;
};
