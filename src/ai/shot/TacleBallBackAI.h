#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// A backward hook at a ball crossing just behind the player, with the limbs' colliders on.
class TacleBallBackAI : public BaseAI {
public:
    void init() override;
    void update() override { checkPaused(); }

private:
    engine::Routine onAniDone();
};
