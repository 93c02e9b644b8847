#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A stretched first touch on a fast low ball, for either side. A stand-in until the field-player AI is
// built: he does not stretch and watches the ball, as after a miss.
class UrgentAcceptBallAI : public BaseAI {
public:
    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};  // where the ball is met

    void init() override;
};
