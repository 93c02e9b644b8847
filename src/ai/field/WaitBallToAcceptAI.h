#pragma once
#include "ai/KickerStandInAI.h"

// The kicker waiting for a ball played to him, to receive it. A stand-in until the field-player AI is
// built.
class WaitBallToAcceptAI : public KickerStandInAI {
public:
    WaitBallToAcceptAI() : KickerStandInAI(ShootType::ACCEPET_BALL, 1.5f) {}
};
