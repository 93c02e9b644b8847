#pragma once
#include "ai/KickerStandInAI.h"

// The kicker running onto a played ball to receive it. A stand-in until the field-player AI is built.
class RunToBallToAcceptAI : public KickerStandInAI {
public:
    RunToBallToAcceptAI() : KickerStandInAI(ShootType::RUN_TO_BALL_TO_ACCEPT, 1.5f) {}
};
