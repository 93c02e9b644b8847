#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: a sad team-mate. A stand-in until the field-player AI is built.
class FriendSadAI : public StandStillAI {};
