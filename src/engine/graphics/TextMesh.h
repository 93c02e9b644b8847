#pragma once
#include <memory>
#include <string>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Font.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text in the world, in the object's x-y plane (read from in front, looking along
// +z) or turned to face the camera. Lines are split at '\n' and aligned by the
// anchor's column; the anchor point sits at the object's position.
class TextMesh final : public Drawable {
public:
    std::string text;
    // Null draws with the default font.
    std::shared_ptr<Font> font;
    // The height of one em in world units, before the object's scale.
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::white;
    bool faceCamera = false;

    bool buildGeometry(const Camera& camera, Mesh& out) const override;
    std::shared_ptr<Texture2D> textureOverride() const override;

private:
    std::shared_ptr<Font> activeFont() const;
};

}  // namespace engine
