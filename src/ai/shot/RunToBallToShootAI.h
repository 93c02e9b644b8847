#pragma once
#include "ai/KickerStandInAI.h"

// The kicker's first state when he runs onto a played ball and shoots first time. A stand-in until the shot
// AI is built.
class RunToBallToShootAI : public KickerStandInAI {
public:
    RunToBallToShootAI() : KickerStandInAI(ShootType::RUN_TO_BALL_TO_SHOOT, 1.5f) {}
};
