#pragma once
#include "engine/core/Component.h"

// Marks an object whose appearance has a sound in the layouts; it plays nothing itself.
class PlaySoundWhenEnable : public engine::Component {};
