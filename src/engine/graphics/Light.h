#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LightType { Directional };
// Real-time shadows of a light: flat on the ground (the plane y = 0), cast by the drawables that ask to.
// Soft ones are drawn as hard ones.
enum class LightShadows { None, Hard, Soft };

// A light shining along its transform's forward. The renderer takes the first few
// enabled lights on active objects.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 0.35f;  // how dark its shadows are, 0 to 1

    Vector3 direction() const;
    // Every enabled light on an active object, in creation order.
    static std::vector<Light*> allLights();

    // Listed with the world while enabled on an active object.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
