#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: the scorer's small celebration in a mini-game. A stand-in until the field-player AI
// is built.
class FriendSmallCeleAI : public StandStillAI {};
