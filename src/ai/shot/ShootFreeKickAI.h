#pragma once
#include "ai/shot/ShootAI.h"

// The free kicker: he stands behind the ball on the line from the goal through it and hands the shot to
// the player's input. A stand-in until the shot AI is built: the run-up and the strike come with it.
class ShootFreeKickAI : public ShootAI {
public:
    static constexpr float RUN_DIS = 3.5f;  // metres behind the ball

    void init() override;
    void start() override;
};
