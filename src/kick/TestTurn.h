#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Turns its object and its child "head" towards the target by the players' body-and-head rule, with the
// head's pitch held to -10..5 degrees: for trying the rule out on a model.
class TestTurn : public engine::Component {
public:
    static constexpr float SPEED_RATIO = 5;

    engine::Ref<engine::Transform> target;
    float headRotMaxAngle = 45;
    bool isBodyFacing = false;

    void update() override;
};
