#pragma once
#include <memory>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

// A textured quad: turned to face the camera (a billboard) or lying in the object's
// x-y plane. Without a sprite it is a plain square of one unit. Fading is the
// colour's alpha.
class SpriteRenderer final : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool faceCamera = true;

    // Width and height in the world, before the object's scale.
    Vector2 size() const;
    bool buildGeometry(const Camera& camera, Mesh& out) const override;
    std::shared_ptr<Texture2D> textureOverride() const override;
};

}  // namespace engine
