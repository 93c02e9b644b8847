#pragma once
#include "core/BaseAI.h"

// A jumping header. A stand-in until the field players' states are built: the shot input only asks
// whether the ball holder is in it.
class PlayerJumpUpAI : public BaseAI {};
