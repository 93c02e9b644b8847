#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: a celebrating opponent (or a team-mate in a mini-game). A stand-in until the
// field-player AI is built.
class EnemeyCeleAI : public StandStillAI {};
