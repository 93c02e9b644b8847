#pragma once
#include "core/ShootAI.h"

// The volley. A stand-in until the shot AI is built.
class ShootVollyAI : public ShootAI {};
