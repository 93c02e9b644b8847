#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// The root of an interface tree. A canvas at the root of the scene covers the screen (or its render
// camera's part of it) and is drawn after that camera's view, or over everything without a camera.
// Canvases draw by their camera's depth and then by sort order, the highest on top; the top-most takes
// the pointer first.
//
// Canvas units: a canvas is at least the reference resolution in both directions and keeps the screen's
// shape, so a layout made for 1920 x 1080 units fits any screen: 16:9 and wider screens give it
// referenceResolution.y units of height and more width (2340 x 1080 units at 19.5:9), squarer ones
// referenceResolution.x units of width and more height (1920 x 1440 units at 4:3). Under a canvas, world
// positions are screen pixels.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    // Off: pointers pass through the whole canvas to whatever lies below.
    bool hitTesting = true;
    // Null: drawn over every camera's view; otherwise drawn and hit only while the camera is on.
    Ref<Camera> worldCamera;
    Vector2 referenceResolution{1920.0f, 1080.0f};

    // Canvas units to screen pixels.
    float scaleFactor() const;
    // Where it draws, in screen pixels.
    Rect pixelRect() const;
    // No canvas above it: it places itself on the screen; a canvas inside another is part of that one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Enabled, active and with its camera (if any) on.
    bool isShown() const;

    // Runs the layout rebuilds asked for in the current world, so sizes and positions read now are the
    // ones the next drawing shows.
    static void forceUpdateCanvases();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class UiSystem;
    // Puts a root canvas on the screen.
    void place();
    std::uint64_t serial_ = 0;  // ties in the drawing order keep the order of enabling
};

}  // namespace engine
