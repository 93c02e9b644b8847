#pragma once
#include <memory>

#include "engine/graphics/Drawable.h"

namespace engine {

class Mesh;

// Draws the mesh of the object's MeshFilter with the object's transform.
class MeshRenderer final : public Drawable {
public:
    // The filter's mesh, or null.
    std::shared_ptr<Mesh> mesh() const;

protected:
    std::shared_ptr<Material> defaultMaterial() const override { return Material::defaultLit(); }
};

}  // namespace engine
