#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

// The developer's settings panel (from the developer page only): the forced difficulty, the stored
// graphics quality and the frame rate.
class TempSettingView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "test/TempSettingView";

    engine::Ref<engine::Slider> diffSlider;
    engine::Ref<engine::Slider> qulitySlider;

    static TempSettingView* create();

    void onDiffChanged(float value);
    void onQualityChanged(float value);
    void setFps(int fps);
    void onClose();

    void awake() override;
    void start() override;
};
