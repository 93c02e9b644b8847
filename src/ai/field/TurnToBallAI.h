#pragma once
#include "core/BaseAI.h"

// A player facing away from the ball when the keeper holds it after a lost kick: he slows down, turns to
// the ball, then gets his reaction.
class TurnToBallAI : public BaseAI {
public:
    void lateUpdate() override;
};
