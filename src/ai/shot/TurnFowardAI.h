#pragma once
#include "ai/shot/DribbleAI.h"

// The carrier turning towards goal after a reception: a dribble marked as a turn towards world forward.
// A stand-in until the dribble AI is built.
class TurnFowardAI : public DribbleAI {
public:
    void init() override {
        DribbleAI::init();
        isTurn = true;
        dribbleDir = engine::Vector3::forward;
    }
};
