#pragma once
#include <memory>

#include "engine/camera/ImageEffect.h"

// The rewind's distortion over the gameplay camera: strength, saturation and tint are the material's
// "_Magnitude", "_Saturation" and "_ColorMultiper".
class RevivePostEffect : public engine::ImageEffect {
public:
    static constexpr const char* MATERIAL = "mats/RevivePostMat";
    static constexpr const char* MAGNITUDE = "_Magnitude";
    static constexpr const char* SATURATION = "_Saturation";
    static constexpr const char* COLOR_MULTIPER = "_ColorMultiper";

    static const std::shared_ptr<engine::Material>& ScreenMat();

    void awake() override { material = ScreenMat(); }
};
