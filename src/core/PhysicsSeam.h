#pragma once
#include <functional>
#include <string_view>

#include "engine/math/Ray.h"

// What the game rules ask of the physics world by name and by ray. The physics module installs its
// layer table and its ray query here when it starts; until then no layer is known and no ray hits.
class PhysicsSeam {
public:
    // The layer's number, or -1 for a name the physics world does not know.
    using LayerLookup = std::function<int(std::string_view name)>;
    // True when the ray meets a collider on the mask's layers within maxDistance, triggers included.
    using Raycast = std::function<bool(const engine::Ray& ray, float maxDistance, int layerMask)>;

    // Also forgets every layer number read so far.
    static void setLayerLookup(LayerLookup lookup);
    static void setRaycast(Raycast raycast);

    static int layerNumber(std::string_view name);
    static bool raycast(const engine::Ray& ray, float maxDistance, int layerMask);
};
