#pragma once
#include "ai/KickerStandInAI.h"

// The kicker waiting for a ball played to him, to receive it. A stand-in until the field-player AI is
// built: he stands just behind the ball and, from his first frame, it is his to shoot.
class WaitBallToAcceptAI : public KickerStandInAI {
public:
    WaitBallToAcceptAI() : KickerStandInAI(ShootType::ACCEPET_BALL, 0.6f) {}

    void start() override;
};
