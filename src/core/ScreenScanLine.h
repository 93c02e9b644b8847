#pragma once
#include <memory>

#include "engine/camera/ImageEffect.h"

// Scan lines over a camera's picture (the rewind's), faded in and out by the material's "_Alpha".
class ScreenScanLine : public engine::ImageEffect {
public:
    static constexpr const char* MATERIAL = "mats/ScanLineMat";
    static constexpr const char* ALPHA = "_Alpha";

    // The one material of every scan-line effect, made on first use.
    static const std::shared_ptr<engine::Material>& ScreenMat();

    void awake() override { material = ScreenMat(); }
};
