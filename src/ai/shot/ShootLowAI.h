#pragma once
#include "ai/shot/ShootAI.h"

// The ground shot. A stand-in until the shot AI is built.
class ShootLowAI : public ShootAI {};
