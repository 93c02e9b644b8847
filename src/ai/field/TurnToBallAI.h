#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: turning to the keeper who holds the ball. A stand-in until the field-player AI is
// built.
class TurnToBallAI : public StandStillAI {};
