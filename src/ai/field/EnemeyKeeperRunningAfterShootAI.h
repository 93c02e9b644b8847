#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// An opponent keeps his run for a moment after a dribble or a shot, then goes back to his default state.
// A stand-in until the field-player AI is built.
class EnemeyKeeperRunningAfterShootAI : public BaseAI {
public:
    static constexpr float RUN_TIME = 0.5f;  // seconds

    void init() override;
    void update() override;

private:
    engine::Vector3 _vel{0.0f, 0.0f, 0.0f};
};
