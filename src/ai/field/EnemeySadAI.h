#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: a sad opponent after a goal. A stand-in until the field-player AI is built.
class EnemeySadAI : public StandStillAI {};
