#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// A player leaves the backward defending walk: he settles into the defending stance and, once no shot
// animation plays, defends the shot within 6 m of the ball or goes back to his default state.
class RecoverFromDefendWalkAI : public BaseAI {
public:
    void init() override;

private:
    engine::Routine setAIBack();
};
