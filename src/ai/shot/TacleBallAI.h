#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// A standing tackle towards the predicted point estPos. A stand-in until the defence AI is built: the body
// stops, plays the front tackle to the side of estPos and recovers when it ends.
class TacleBallAI : public BaseAI {
public:
    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};

    void init() override;
};
