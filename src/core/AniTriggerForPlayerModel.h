#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Menu player models: every interval seconds a random one of the triggers makes the model move.
class AniTriggerForPlayerModel : public engine::Component {
public:
    float interval = 10;
    std::vector<std::string> triggerNames;

    void start() override;
    void update() override;

private:
    float _t = 0;  // time of the last trigger
    // Found once: looking it up walks the whole body, which a steady menu frame must not pay for.
    engine::Ref<engine::Animator> _animator;
};
