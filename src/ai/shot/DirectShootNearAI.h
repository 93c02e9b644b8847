#pragma once
#include "core/ShootAI.h"
#include "engine/core/Routine.h"

// The first-time shot on a ground ball close to goal. A stand-in until the shot AI is built: the shot
// data of an urgent shot towards world forward, struck at once, and the player recovers half a second
// later.
class DirectShootNearAI : public ShootAI {
public:
    static constexpr const char* SHOOT_ANI = "ShootNearForward_R";

    void init() override;

private:
    engine::Routine recover();
};
