#pragma once
#include "core/ShootAI.h"

// The ground shot. A stand-in until the shot AI is built.
class ShootLowAI : public ShootAI {};
