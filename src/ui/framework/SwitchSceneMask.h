#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

// A full-screen colour mask over a scene change: it fades away (and goes) once the new screen has
// settled. Every create makes a new mask; each fades and goes on its own.
class SwitchSceneMask : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/SwitchSceneMask";
    static constexpr float FADE_IN = 0.5f;
    static constexpr float FADE_OUT = 0.65f;

    engine::Ref<engine::CanvasGroup> g;

    static SwitchSceneMask* create();
    void fadeIn();
    // Fully covering at once; after delay it fades away and then goes.
    void fadeOut(float delay);

    void awake() override;
};
