#pragma once
#include "core/BaseAI.h"

// A state that holds a body still for baking a strike's pose; it does nothing of its own.
class BakeAniShootAI : public BaseAI {};
