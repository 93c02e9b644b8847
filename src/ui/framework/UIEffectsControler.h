#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UISlideEffect;
class UIZoomEffect;
class UIFadeEffect;

// Holds a screen's entrance back until it says go: the listed effects are switched off when it wakes, so
// none starts, and showEffects switches them on, so each plays its entrance then.
class UIEffectsControler : public engine::Component {
public:
    std::vector<engine::Ref<UISlideEffect>> slideEffects;
    std::vector<engine::Ref<UIZoomEffect>> zoomEffects;
    std::vector<engine::Ref<UIFadeEffect>> fadeEffects;

    void showEffects();

    void awake() override;
};
