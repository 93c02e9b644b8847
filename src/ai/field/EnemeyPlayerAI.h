#pragma once
#include "ai/StandStillAI.h"

// The opponents' default decision loop. A stand-in until the field-player AI is built.
class EnemeyPlayerAI : public StandStillAI {};
