#pragma once
#include "ai/StandStillAI.h"

// The opponents' default decision loop. A stand-in until the field-player AI is built: he stands and
// watches the ball, defends a dribble of the user's side within 12 m and a shot coming within 6 m.
class EnemeyPlayerAI : public StandStillAI {
public:
    static constexpr float DRIBBLE_RANGE = 12;  // metres from the ball
    static constexpr float SHOT_RANGE = 6;

    float reactTimeMultiper = 1;  // 0 reacts at once
    float moveCompInitSpd = 0;    // m/s the run starts from

    void update() override;
};
