#pragma once
#include "core/ShootAI.h"

// The side-footed first-time shot off a pass across the kicker. A stand-in until the shot AI is built.
class ShootDirectLowAI : public ShootAI {};
