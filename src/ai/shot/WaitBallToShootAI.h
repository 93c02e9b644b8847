#pragma once
#include "ai/KickerStandInAI.h"

// The kicker's first state when he waits for a ball played to him and shoots first time. A stand-in until the
// shot AI is built.
class WaitBallToShootAI : public KickerStandInAI {
public:
    WaitBallToShootAI() : KickerStandInAI(ShootType::WAIT_BALL_TO_SHOOT, 1.5f) {}
};
