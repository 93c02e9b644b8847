/*
 * Turns a sprite, or a plain white texture when there is none, into the quads and triangles of one
 * interface element. populate() gathers the rectangle, colour and texture coordinates, then takes
 * one path: nine pieces for a sliced sprite, one whole quad, a trimmed quad for a fill from one
 * side, or a fan for a radial fill. Both kinds of fill turn positions into texture coordinates
 * with uvAt(), so the picture stays in place while its outline is cut. A new sprite marks the
 * layout dirty because the preferred size comes from the sprite's rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Maps p from its relative place in r to the same place in uv. A side of zero length gives
// fraction 0 instead of a division by zero. With r.x 100, width 200 and a uv width of 0.5 from 0,
// x 150 is fraction 0.25 and gives u 0.125.
Vector2 uvAt(const Rect& r, const Rect& uv, Vector2 p) {
    Vector2 f{r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f};
    return {uv.x + f.x * uv.width, uv.y + f.y * uv.height};
}

// Where a ray from the centre at angle a (radians, counter-clockwise from +x) leaves the rectangle.
Vector2 edgePoint(const Rect& r, float a) {
    Vector2 c = r.center(), d{std::cos(a), std::sin(a)};
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Distances along the ray to the upright sides and to the level ones; the nearer is where it
    // leaves. A direction component near zero never reaches its sides, so it counts as infinitely
    // far. At angle 0 in a 200 by 100 rectangle, tx is 100 and the point lies 100 to the right of
    // the centre.
    float tx = std::abs(d.x) > 1e-6f ? hx / std::abs(d.x) : Mathf::Infinity;
    float ty = std::abs(d.y) > 1e-6f ? hy / std::abs(d.y) : Mathf::Infinity;
    return c + d * std::min(tx, ty);
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    setLayoutDirty();
}

bool Image::loadSprite(std::string_view path) {
    std::shared_ptr<Sprite> s = UiSystem::of(world()).sprite(path);
    if (!s) return false;
    setSprite(std::move(s));
    return true;
}

void Image::setNativeSize() {
    if (!sprite_) return;
    if (RectTransform* r = rectTransform()) r->setSizeDelta(sprite_->rect.size());
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    return sprite_ && sprite_->texture ? sprite_->texture : Texture2D::white();
}

float Image::preferredSize(int axis) {
    return sprite_ ? sprite_->rect.size()[axis] : 0.0f;
}

Rect Image::uvRect() const {
    return sprite_ ? sprite_->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

void Image::populate(UiMeshBuilder& out) {
    Rect r = rectTransform()->rect();
    Color c = drawColor();
    Rect uv = uvRect();
    // Without a sprite there are no borders to keep, so a sliced image falls through to the single
    // quad.
    if (type == Type::Sliced && sprite_) {
        sliced(out, r, c);
        return;
    }
    if (type != Type::Filled) {
        out.quad(r.min(), r.max(), uv, c);
        return;
    }
    // The field is public and may hold any number, so it is clamped at use; an amount of zero
    // emits no geometry.
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        radial(out, r, uv, c, amount);
        return;
    }
    // A fill from one side keeps the sprite where it is and cuts the rest away.
    Rect part = r;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    float length = (axis == 0 ? r.width : r.height) * amount;
    // At amount 0.25 a width of 200 leaves 50. Origin 0 keeps the near edge, and any other value
    // moves the strip to end at the far edge.
    if (fillOrigin == 0) {
        if (axis == 0)
            part.width = length;
        else
            part.height = length;
    } else if (axis == 0) {
        part.x = r.xMax() - length;
        part.width = length;
    } else {
        part.y = r.yMax() - length;
        part.height = length;
    }
    // Measured against the full rectangle r, not the strip, which is what cuts the picture instead
    // of squeezing it.
    Vector2 a = uvAt(r, uv, part.min()), b = uvAt(r, uv, part.max());
    out.quad(part.min(), part.max(), Rect::MinMaxRect(a.x, a.y, b.x, b.y), c);
}

// Nine pieces: the corners keep their size, the edges stretch one way, the centre both.
void Image::sliced(UiMeshBuilder& out, const Rect& r, Color c) const {
    const Sprite& s = *sprite_;
    float tw = s.texture ? static_cast<float>(s.texture->width()) : 1.0f;
    float th = s.texture ? static_cast<float>(s.texture->height()) : 1.0f;
    float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
    // A rectangle smaller than its borders shrinks them alike.
    float fx = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1.0f;
    // Each axis shrinks by itself: borders of 30 and 30 in a height of 40 give 2/3, so each takes
    // 20 and the middle row has no height.
    float fy = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1.0f;
    std::array<float, 4> xs{r.xMin(), r.xMin() + left * fx, r.xMax() - right * fx, r.xMax()};
    std::array<float, 4> ys{r.yMin(), r.yMin() + bottom * fy, r.yMax() - top * fy, r.yMax()};
    // The texture side uses the full borders even when fx or fy shrank them on screen, so a
    // shrunken corner still shows its whole picture.
    std::array<float, 4> us{s.rect.xMin() / tw, (s.rect.xMin() + left) / tw, (s.rect.xMax() - right) / tw,
                            s.rect.xMax() / tw};
    std::array<float, 4> vs{s.rect.yMin() / th, (s.rect.yMin() + bottom) / th, (s.rect.yMax() - top) / th,
                            s.rect.yMax() / th};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // A border of zero, or a middle squeezed away, leaves an empty row or column that
            // needs no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            out.quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]},
                     Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), c);
        }
    }
}

// A fan from the centre along the rectangle's edge, from the origin's side, sweeping amount of a turn.
void Image::radial(UiMeshBuilder& out, const Rect& r, const Rect& uv, Color c, float amount) const {
    constexpr float kTurn = 2.0f * Mathf::PI;
    static constexpr float kOrigins[4] = {-Mathf::PI / 2, 0.0f, Mathf::PI / 2, Mathf::PI};
    float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * kTurn * (fillClockwise ? -1.0f : 1.0f);
    // Room for the start, at most four corners and the end.
    std::array<float, 6> angles{};
    std::size_t n = 0;
    angles[n++] = start;
    // The corners the sweep passes, in its order.
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    float corner = std::atan2(hy, hx);
    // Counter-clockwise from the upper right; in a square 45, 135, 225 and 315 degrees. Each
    // corner passed needs its own vertex, or the triangle across it would cut it off.
    std::array<float, 4> corners{corner, Mathf::PI - corner, Mathf::PI + corner, kTurn - corner};
    std::array<float, 4> passed{};
    std::size_t m = 0;
    for (float k : corners) {
        float d = k - start;
        // Distance along the sweep's direction, in [0, turn).
        d = fillClockwise ? -d : d;
        // fmod keeps the sign of its first operand, so a turn is added and the remainder taken
        // again: -90 degrees becomes 270.
        d = std::fmod(std::fmod(d, kTurn) + kTurn, kTurn);
        // A corner exactly at the start or the end is left out, as that angle is already in the
        // list.
        if (d > 0 && d < std::abs(sweep)) passed[m++] = d;
    }
    // Puts the corners in the order the sweep meets them. Clockwise from the bottom of a square,
    // the distances come as 225, 135, 45, 315 degrees.
    for (std::size_t i = 1; i < m; ++i) {
        for (std::size_t j = i; j > 0 && passed[j] < passed[j - 1]; --j)
            std::swap(passed[j], passed[j - 1]);
    }
    for (std::size_t i = 0; i < m; ++i)
        angles[n++] = start + (fillClockwise ? -passed[i] : passed[i]);
    angles[n++] = start + sweep;
    Vector2 centre = r.center();
    // The triangles share the centre and each reuses the last edge vertex, so n angles give n - 1
    // triangles: half a turn from the bottom of a square passes two corners and makes three.
    std::uint32_t middle = out.vertex(centre, uvAt(r, uv, centre), c);
    Vector2 p = edgePoint(r, angles[0]);
    std::uint32_t previous = out.vertex(p, uvAt(r, uv, p), c);
    for (std::size_t i = 1; i < n; ++i) {
        p = edgePoint(r, angles[i]);
        std::uint32_t next = out.vertex(p, uvAt(r, uv, p), c);
        out.triangle(middle, previous, next);
        previous = next;
    }
}

}  // namespace engine
