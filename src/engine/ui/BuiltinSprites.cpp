/*
 * Builds small white textures from geometric tests and wraps them in sprites. make matches a name
 * and hands paint a yes-or-no test in pixel coordinates; paint turns the share of sample points
 * that pass into alpha. Each request for a painted name paints a new texture, since nothing is
 * kept here, so a caller that wants to share one has to hold on to the result.
 */
#include "engine/ui/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Coverage of a shape given by a test on pixel-space points, four by four samples a pixel, in the alpha
// of a white texture: smooth edges at any tint.
std::shared_ptr<Texture2D> paint(int size, const std::function<bool(float, float)>& inside,
                                 const char* name) {
    auto t = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA32);
    t->name = name;
    t->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx)
                    covered += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                      static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f);
            }
            // All 16 samples inside give 16 * 255 / 16 = 255, and 8 of them give 127. The colour
            // stays white even at zero alpha, so filtering across an edge does not darken it.
            t->setPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(covered * 255 / 16)});
        }
    }
    t->apply();
    return t;
}

// Clamping finds the nearest point of the square inset by radius, and the shape is everything
// within radius of it. With size 32 and radius 10, (1, 1) clamps to (10, 10) and 81 + 81 > 100
// leaves it out, while (1, 16) gives 81 and is in. The radius must not exceed half the size, or
// the clamp bounds cross.
bool inRoundedSquare(float x, float y, float size, float radius) {
    float cx = std::clamp(x, radius, size - radius), cy = std::clamp(y, radius, size - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// t is the point's projection on the line, 0 at a and 1 at b; clamping it makes the ends round.
// The two ends must differ, as the squared length is the divisor.
float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    float qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

std::shared_ptr<Sprite> BuiltinSprites::make(std::string_view name) {
    if (name == "White") return Sprite::create(Texture2D::white());
    if (name == "UISprite") {
        constexpr float kSize = 32, kRadius = 10;
        auto s = Sprite::create(paint(
            32, [](float x, float y) { return inRoundedSquare(x, y, kSize, kRadius); }, "builtin UISprite"));
        // Borders of 11 hold the whole corner curve and leave 32 - 22 = 10 pixels in the middle to
        // stretch.
        s->border = {kRadius + 1, kRadius + 1, kRadius + 1, kRadius + 1};
        return s;
    }
    if (name == "Knob") {
        // Radius 31 in a half-width of 32 keeps a clear pixel around the disc, so its smooth edge
        // is not cut off.
        return Sprite::create(paint(
            64, [](float x, float y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 31.0f * 31.0f; },
            "builtin Knob"));
    }
    if (name == "Ring") {
        return Sprite::create(paint(
            64,
            [](float x, float y) {
                float d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
                return d <= 31.0f * 31.0f && d >= 23.0f * 23.0f;
            },
            "builtin Ring"));
    }
    if (name == "Checkmark") {
        return Sprite::create(paint(
            64,
            [](float x, float y) {
                return distanceToSegment(x, y, 12, 34, 26, 18) <= 5.0f ||
                       distanceToSegment(x, y, 26, 18, 53, 48) <= 5.0f;
            },
            "builtin Checkmark"));
    }
    return nullptr;
}

}  // namespace engine
