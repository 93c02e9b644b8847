#pragma once
#include "core/ShootAI.h"
#include "engine/core/Routine.h"

// The free kicker: he stands behind the ball on the line from the goal through it and hands the shot to
// the player's input. A stand-in until the shot AI is built: once the player's shot data is complete he
// strikes at once, without the run-up and the strike's animation.
class ShootFreeKickAI : public ShootAI {
public:
    static constexpr float RUN_DIS = 3.5f;                // metres behind the ball
    static constexpr const char* SHOOT_ANI = "FreeKick";  // no foot in the name: his better one

    void init() override;
    void start() override;

private:
    engine::Routine takeShot();
};
