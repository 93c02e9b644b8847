#pragma once
#include "ai/StandStillAI.h"
#include "controls/AIStateKinds.h"

// The team-mates' default decision loop. A stand-in until the field-player AI is built: he stands and
// watches the ball, and harries an opponent who dribbles or clears within 10 m; it tells the ball-control
// rules that a team-mate runs it.
class FriendPlayerAI : public StandStillAI, public FriendPlayerAIKind {
public:
    static constexpr float DEFEND_RANGE = 10;  // metres from the ball

    float reactTimeMultiper = 1;  // 0 reacts at once

    void update() override;
};
