/*
 * Builds one quad from the sprite's size, pivot and colour, along either the camera's axes or the
 * object's own. The axes carry the scaled width and height, so the corners are plain sums of them.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Geometry.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    return sprite ? sprite->worldSize() : Vector2::one;
}

std::shared_ptr<Texture2D> SpriteRenderer::textureOverride() const {
    return sprite ? sprite->texture : nullptr;
}

bool SpriteRenderer::buildGeometry(const Camera& camera, Mesh& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 s = size();
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    Vector3 right, up, normal;
    if (faceCamera) {
        right = camera.transform()->right() * (s.x * scale.x);
        up = camera.transform()->up() * (s.y * scale.y);
        // Forward points away from the viewer, so the side that is seen has the opposite normal.
        normal = -camera.transform()->forward();
    } else {
        right = t->right() * (s.x * scale.x);
        up = t->up() * (s.y * scale.y);
        normal = -t->forward();
    }
    // Steps back from the pivot to the bottom-left corner: pivot (0.5, 0) puts the bottom edge's
    // middle at the object's position.
    Vector3 origin = t->position() - right * pivot.x - up * pivot.y;
    GeometryBuffer buffer;
    buffer.quad({origin, origin + up, origin + up + right, origin + right},
                sprite ? sprite->uvRect() : Rect{0, 0, 1, 1}, color, normal);
    return buffer.moveTo(out);
}

}  // namespace engine
