#pragma once
#include "engine/math/Vector3.h"

// The sound and the flash of a player getting the ball.
class ShowGetBallEffectCommand {
public:
    static constexpr const char* EFFECT = "prefabs/GetBallEffect";
    static constexpr float EFFECT_LIFE = 1.2f;  // seconds

    void excute(engine::Vector3 pos);
};
