#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A defender turning to chase a dribbler who has passed him. A stand-in until the defence AI is built:
// after delay he turns to face turnDir with "TurnBack_L" or "TurnBack_R" and, when it ends, hands back to
// his side's default state (DefendDribbleAI for an opponent while the user's side dribbles).
class TurnBackAI : public BaseAI {
public:
    float delay = 0;  // seconds of running on before the turn
    engine::Vector3 turnDir{0.0f, 0.0f, 0.0f};

    void init() override;

private:
    engine::Routine turn();
    void handBack();
};
