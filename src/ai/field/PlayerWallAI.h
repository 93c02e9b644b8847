#pragma once
#include "ai/StandStillAI.h"

// A playing wall player of a free kick. A stand-in until the field-player AI is built.
class PlayerWallAI : public StandStillAI {};
