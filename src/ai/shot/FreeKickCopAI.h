#pragma once
#include "ai/StandStillAI.h"

// The partner of a two-man free kick, who plays the ball to the kicker. A stand-in until the shot AI is
// built.
class FreeKickCopAI : public StandStillAI {};
