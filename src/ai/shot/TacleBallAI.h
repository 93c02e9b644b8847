#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A standing block or stretch at a passing ball, with the limbs' colliders on so that they meet it; the
// rebound and its consequences are the physics' and the ball's contact rules'.
class TacleBallAI : public BaseAI {
public:
    static constexpr float NO_TACKLE_DELAY = 0.03f;  // seconds before a player without a tackle watches

    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};  // where the ball is expected to meet him
    float recoverTime = 0.03f;                 // seconds from the animation's end to the hand-over

    void init() override;
    void update() override { checkPaused(); }
    void lateUpdate() override;

private:
    void onDone();

    std::string _aniName;
};
