#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// An outfield defender running on a moment when the dribble he chased ends, then recovering once he has
// slowed down.
class EnemeyKeeperRunningAfterShootAI : public BaseAI {
public:
    engine::Vector3 _initVel{0.0f, 0.0f, 0.0f};

    void start() override;
    void setAIBack();

private:
    engine::Routine keepRunning();
};
