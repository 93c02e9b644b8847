#pragma once
#include "ai/StandStillAI.h"

// An opponent's run after the ball, his first state in a one-on-one kick. A stand-in until the field-player
// AI is built.
class EnemeyRunForwardAI : public StandStillAI {};
