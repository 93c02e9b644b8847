#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: a celebrating team-mate. A stand-in until the field-player AI is built.
class FriendCeleAI : public StandStillAI {};
