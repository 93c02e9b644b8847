#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

// A panel that pops in from a tiny scale when it starts, and zooms out again on hide.
class UIZoomEffect : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool randomDelay = false;
    float spdRatio = 0.5f;  // scales every duration
    bool disableCanvasWhenShow = false;
    float appearDelay = 0;

    void show();
    // With destroyWhenEnd the screen (the object of the nearest canvas above) goes when it is out.
    void hide(bool destroyWhenEnd);

    void awake() override;
    void start() override;

private:
    void setHitTesting(bool on);
};
