#pragma once
#include "core/ShootAI.h"

// The header. A stand-in until the shot AI is built.
class ShootTopAI : public ShootAI {};
