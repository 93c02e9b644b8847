#pragma once
#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// A rectangle of a texture shown as a picture: its size in the world is its size in
// pixels over pixelsPerUnit.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect{0.0f, 0.0f, 0.0f, 0.0f};  // in pixels, from the texture's bottom-left corner
    Vector2 pivot{0.5f, 0.5f};          // 0..1 across the rectangle
    float pixelsPerUnit = 100.0f;
    // Pixels of the left, bottom, right and top edges that a sliced interface image keeps unstretched.
    Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};

    // The whole texture when rect is empty.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect = Rect::zero,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    Vector2 worldSize() const;
    Rect uvRect() const;
};

}  // namespace engine
