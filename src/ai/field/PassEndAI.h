#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction of every player in a pass kick. A stand-in until the field-player AI is built.
class PassEndAI : public StandStillAI {};
