#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A slide along the ground to a point on the ball's path, braking ever harder, with the limbs' colliders
// on so that the legs meet the ball.
class SlideTacleAI : public BaseAI {
public:
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};  // the point on the ball's path
    float spd = 0;                                // m/s
    float dccSpd = 5;                             // m/s per second

    void init() override;
    void update() override;
    void lateUpdate() override;

private:
    void onDone();
};
