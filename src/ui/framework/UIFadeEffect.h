#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A panel that fades in when it starts, drifting into its place from offset away.
class UIFadeEffect : public engine::Component {
public:
    engine::Vector3 offset{0, 0, 0};
    float duration = 0.5f;
    float delay = 0;
    // The panel takes no input until the fade ends.
    bool disableWhenFade = false;

    void start() override;
};
