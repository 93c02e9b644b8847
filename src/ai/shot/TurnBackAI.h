#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// An opponent whom a dribbler has passed keeps his run a moment, turns about (one animated turn) towards
// the ball's side and goes back to chasing.
class TurnBackAI : public BaseAI {
public:
    float delay = 0;                            // seconds of run before the turn
    engine::Vector3 turnDir{0.0f, 0.0f, 0.0f};  // the facing before the turn; zero keeps his

    void init() override;
    void update() override { checkPaused(); }

private:
    engine::Routine keepRunBeforeTurn();
    void turn();
    void setAIBack();

    bool _back = false;
};
