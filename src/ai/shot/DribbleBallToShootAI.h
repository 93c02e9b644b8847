#pragma once
#include "ai/KickerStandInAI.h"

// The kicker's first state of a dribble kick. A stand-in until the shot AI is built.
class DribbleBallToShootAI : public KickerStandInAI {
public:
    DribbleBallToShootAI() : KickerStandInAI(ShootType::DRIBBLE, 1.5f) {}
};
