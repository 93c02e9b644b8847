#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Follows a model sideways only: each late step it takes the target's x and keeps its own y and z.
class AlignWithModel : public engine::Component {
public:
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> target;

    void lateUpdate() override;
};
