/*
 * Builds sprites from a pixel rectangle and converts that rectangle to world units and to texture
 * coordinates.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Both sides must be empty to select the whole texture; a rect of 10 by 0 is kept as given.
    if (texture && rect.width <= 0.0f && rect.height <= 0.0f)
        rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = std::max(0.0001f, pixelsPerUnit);
    return s;
}

Vector2 Sprite::worldSize() const {
    // Clamped again because the field is public and may have changed since create().
    return rect.size() / std::max(0.0001f, pixelsPerUnit);
}

Rect Sprite::uvRect() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 32 pixel wide rect at x 64 in a 128 pixel texture gives x 0.5 and width 0.25.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
