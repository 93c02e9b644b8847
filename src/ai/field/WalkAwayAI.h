#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A player walking away after the kick, along targetDir, until he comes near the goal line; there he
// stops and gets his standing reaction.
class WalkAwayAI : public BaseAI {
public:
    static constexpr float WALK_SPD = 0.9f;        // m/s
    static constexpr float WALK_ACCEL = 8;         // m/s²
    static constexpr float NEAR_GOAL_LINE = 2.5f;  // m

    engine::Vector3 targetDir{0.0f, 0.0f, 0.0f};
    float _startTime = 0;
    float delay = 0;  // s before he sets off
    float spd = 0;
    bool _dcc = false;

    void init() override;
    void start() override;
    void update() override;
};
