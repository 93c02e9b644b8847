#pragma once
#include "ai/StandStillAI.h"

// A team-mate's forward run, his first state in a one-on-one pass kick. A stand-in until the field-player AI
// is built.
class FriendRunForwardAI : public StandStillAI {
public:
    float t = 0;  // seconds of the run still ahead
};
