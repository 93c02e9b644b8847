#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ScreenEffect.h"

// Merges the static meshes under its object (its own included) into one mesh on its own filter and
// switches the other renderers off: one draw for a stand.
class CombineMesh : public engine::Component {
public:
    void start() override;
};

// The stands' seats take half of the ball's pace.
class SeatCollider : public engine::Component {
public:
    const char* ballTag = "ball";
    void onCollisionEnter(const engine::Collision& collision) override;
};

// The goal's baked shadow, only where no dynamic shadow is drawn.
class FakeDoorShadow : public engine::Component {
public:
    void start() override;
};

// Scan lines over the gameplay camera's picture while a revive rewinds the kick; the rewind fades the
// material's "_Alpha" in.
class ScreenScanLine : public engine::ScreenEffect {
public:
    static constexpr const char* MATERIAL = "mats/ScanLineMat";

    // The effect's own copy of the material, loaded on first use.
    std::shared_ptr<engine::Material> ScreenMat();
    std::shared_ptr<engine::Material> screenMaterial() override { return ScreenMat(); }

private:
    std::shared_ptr<engine::Material> _screenMat;
};
