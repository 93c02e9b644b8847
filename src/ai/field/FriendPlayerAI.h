#pragma once
#include "ai/StandStillAI.h"

// The team-mates' default decision loop. A stand-in until the field-player AI is built.
class FriendPlayerAI : public StandStillAI {};
