#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

// A full-screen effect on the camera of its object: while enabled, what that camera renders is meant to
// be drawn through the material, whose named floats the game drives. The renderer does not draw effects
// yet; the materials and their values are what the game and its tests see.
class ImageEffect : public Component {
public:
    std::shared_ptr<Material> material;
};

}  // namespace engine
