#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: the opponent whose touch made an own goal. A stand-in until the field-player AI is
// built.
class EnemeySelfGoalAI : public StandStillAI {};
