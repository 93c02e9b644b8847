#pragma once
#include "ai/StandStillAI.h"

// A team-mate's first state in a pass kick. A stand-in until the field-player AI is built.
class FriendPlayerPassAI : public StandStillAI {};
