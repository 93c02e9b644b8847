#pragma once
#include "core/ShootAI.h"

// The bicycle kick. A stand-in until the shot AI is built.
class ShootBicycleAI : public ShootAI {};
