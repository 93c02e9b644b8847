#pragma once
#include "core/ShootAI.h"

// The shot for a ball meeting the kicker high on his body. A stand-in until the shot AI is built.
class ShootTallAI : public ShootAI {};
