#pragma once
#include "engine/core/Component.h"

// Marks the head objects of the player templates; it does nothing itself.
class HeadControler : public engine::Component {};
