#pragma once
#include "core/BaseAI.h"

// The opponent nearest the ball trying to clear it just after a goal. A stand-in until the defence AI is
// built: he gets his end-of-kick reaction at once.
class KickOutEvenGoalAI : public BaseAI {
public:
    void init() override;
};
