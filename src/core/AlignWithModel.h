#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Follows a model sideways only: each late step it takes the target's x, keeps the height and depth it
// started at, and adds the offset.
class AlignWithModel : public engine::Component {
public:
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> target;

    void start() override;
    void lateUpdate() override;

private:
    // Taken once: adding the offset to the height and depth of the last frame would drift every frame.
    float _y = 0;
    float _z = 0;
};
