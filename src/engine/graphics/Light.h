#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LightType { Directional };

// A light shining along its transform's forward. The renderer takes the first few
// enabled lights on active objects.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;

    Vector3 direction() const;
    // Every enabled light on an active object, in creation order.
    static std::vector<Light*> allLights();

    // Listed with the world while enabled on an active object.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
