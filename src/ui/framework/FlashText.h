#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Blinks its target: 0.7 s shown, 0.5 s hidden.
class FlashText : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float t = 0;  // time of the last toggle

    void update() override;
};
