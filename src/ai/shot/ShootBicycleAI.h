#pragma once
#include "ai/shot/ShootAI.h"

// The bicycle kick. A stand-in until the shot AI is built.
class ShootBicycleAI : public ShootAI {};
