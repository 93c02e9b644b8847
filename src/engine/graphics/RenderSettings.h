#pragma once
#include "engine/math/Color.h"

namespace engine {

// Scene-wide drawing values.
class RenderSettings {
public:
    static constexpr Color kDefaultAmbient{0.21f, 0.23f, 0.26f, 1.0f};

    // The light every lit surface gets from all sides.
    static Color ambientLight();
    static void setAmbientLight(Color color);
    static void reset();
};

}  // namespace engine
