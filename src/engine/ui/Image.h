#pragma once
#include <memory>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A sprite (or a plain rectangle without one) in the object's rectangle, tinted by the colour: stretched
// whole (simple), with its border kept unstretched (sliced), or cut to a fraction (filled: from one side,
// or as a sweep around the centre).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // 0..1 of the sprite shown when filled.
    float fillAmount = 1.0f;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    // By asset path ("ui/icons/coin", "builtin/Knob"), loaded once per world; false, leaving the sprite
    // as it was, when it is missing.
    bool loadSprite(std::string_view path);
    // The rectangle takes the sprite's size in pixels.
    void setNativeSize();

    std::shared_ptr<Texture2D> mainTexture() const override;
    void populate(UiMeshBuilder& out) override;
    float preferredSize(int axis) override;

private:
    Rect uvRect() const;
    void sliced(UiMeshBuilder& out, const Rect& r, Color c) const;
    void radial(UiMeshBuilder& out, const Rect& r, const Rect& uv, Color c, float amount) const;

    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
