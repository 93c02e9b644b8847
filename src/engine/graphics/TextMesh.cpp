/*
 * Lays the text out with the active font and turns each glyph quad into a world quad, textured
 * from that font's atlas. The geometry and the texture both go through activeFont(), so the
 * coordinates match the atlas drawn.
 */
#include "engine/graphics/TextMesh.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Geometry.h"

namespace engine {

std::shared_ptr<Font> TextMesh::activeFont() const {
    return font ? font : Font::defaultFont();
}

std::shared_ptr<Texture2D> TextMesh::textureOverride() const {
    auto f = activeFont();
    return f ? f->atlas() : nullptr;
}

bool TextMesh::buildGeometry(const Camera& camera, Mesh& out) const {
    auto f = activeFont();
    if (!f || text.empty()) return false;
    // Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so 5 %
    // 3 = 2 gives column 1 and 5 / 3 = 1 gives row 0.5.
    int a = static_cast<int>(anchor);
    float column = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float row = static_cast<float>(a / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    Font::Layout layout = f->layout(text, column);
    // A 4 by 2 layout anchored LowerRight gets (-4, 2), which moves it left by its whole width and
    // up by its whole height.
    Vector2 origin{-layout.size.x * column, layout.size.y * row};

    const Transform* t = transform();
    Vector3 scale = t->lossyScale() * characterSize;
    Vector3 right = (faceCamera ? camera.transform()->right() : t->right()) * scale.x;
    Vector3 up = (faceCamera ? camera.transform()->up() : t->up()) * scale.y;
    Vector3 normal = faceCamera ? -camera.transform()->forward() : -t->forward();
    Vector3 centre = t->position();
    // Maps a layout point to the world; right and up already hold the scale and characterSize.
    auto at = [&](Vector2 p) { return centre + right * (p.x + origin.x) + up * (p.y + origin.y); };

    GeometryBuffer buffer;
    for (const Font::Quad& q : layout.quads) {
        buffer.quad({at(q.min), at({q.min.x, q.max.y}), at(q.max), at({q.max.x, q.min.y})}, q.uv, color,
                    normal);
    }
    return buffer.moveTo(out);
}

}  // namespace engine
