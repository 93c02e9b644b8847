#pragma once
#include "ai/StandStillAI.h"
#include "engine/math/Vector3.h"

// End-of-kick reaction: walking away along targetDir. A stand-in until the field-player AI is built.
class WalkAwayAI : public StandStillAI {
public:
    engine::Vector3 targetDir{0.0f, 0.0f, 0.0f};
};
