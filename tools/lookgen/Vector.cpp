/*
 * Draws smooth pictures from shapes held as signed distance functions. The builders return
 * closures that own copies of their values, and the combining functions wrap those closures in new
 * ones. A Canvas samples a shape at each pixel centre, turns the distance into coverage and blends
 * the paint over what is there, so later fills lie on top. Finally image() takes the alpha out of
 * the colours, spreads them into clear pixels and flips the rows.
 */
#include "Vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lookgen {
namespace {

constexpr float PI = 3.14159265f;

float dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}

float length(V2 a) {
    return std::sqrt(dot(a, a));
}

// With y down, positive degrees turn clockwise on the picture: (1, 0) by 90 becomes (0, 1), from
// right to down.
V2 rotate(V2 p, float degrees) {
    const float a = degrees * PI / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Needs at least one point, and neighbouring points that differ, since each edge's squared length
// is a divisor. Distances stay squared until the single root at the end.
float polygonDistance(const std::vector<V2>& v, V2 p) {
    float d = dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const V2 e = v[j] - v[i];
        const V2 w = p - v[i];
        const V2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
        d = std::min(d, dot(b, b));
        // Flips the sign for each edge crossed by a level ray from p, so an odd count means
        // inside, whichever way the points run. Pairing >= with < counts a corner at p's height
        // once.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace

Shape circle(V2 c, float r) {
    return [=](V2 p) { return length(p - c) - r; };
}

Shape ellipse(V2 c, float rx, float ry) {
    // Distance in the circle the ellipse is squeezed from, scaled by the smaller radius: close enough
    // near the edge, where the coverage is read.
    return [=](V2 p) {
        // With rx 4 and ry 2, a point 6 to the right of the centre gives (1.5 - 1) * 2 = 1, though
        // it lies 2 from the edge. So grow() by 1 widens this ellipse by 2 along its long axis.
        const V2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        return (length(q) - 1.0f) * std::min(rx, ry);
    };
}

Shape box(V2 c, V2 half, float round) {
    return [=](V2 p) {
        // Folds the point into one quarter and measures from a core shrunk by round, which must
        // not exceed the smaller half size. With half sizes 4 and 2 and no rounding, the offset
        // (7, 6) gives q (3, 4) and a distance of 5.
        const V2 q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
        const V2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}

Shape segment(V2 a, V2 b, float width) {
    return [=](V2 p) {
        const V2 pa = p - a, ba = b - a;
        // The floor avoids a division by zero when a equals b; the stroke is then a dot.
        const float t = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return length(pa - ba * t) - width / 2;
    };
}

Shape polygon(std::vector<V2> points) {
    return [v = std::move(points)](V2 p) { return polygonDistance(v, p); };
}

Shape star(V2 c, float outer, float inner, int points, float degrees) {
    std::vector<V2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 because up is negative y. Five points make ten corners 36 degrees apart,
        // outer and inner in turn.
        const float a =
            (-90.0f + static_cast<float>(i) * 180.0f / static_cast<float>(points) + degrees) * PI / 180;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return polygon(std::move(v));
}

Shape ring(V2 c, float r, float width) {
    return [=](V2 p) { return std::fabs(length(p - c) - r) - width / 2; };
}

Shape unite(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::min(a(p), b(p)); };
}

Shape cut(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so the larger value is negative only within a and
    // outside b.
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), -b(p)); };
}

Shape clip(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape a, float by) {
    return [a = std::move(a), by](V2 p) { return a(p) - by; };
}

Shape moved(Shape a, V2 by) {
    // The shape moves forward because the sampled point moves back; turned() uses the same
    // inverse.
    return [a = std::move(a), by](V2 p) { return a(p - by); };
}

Shape turned(Shape a, V2 c, float degrees) {
    return [a = std::move(a), c, degrees](V2 p) { return a(c + rotate(p - c, -degrees)); };
}

Shape halfPlane(V2 a, V2 b) {
    // Unit length makes the result a true distance. From (0, 0) to (1, 0) it is p.y, negative
    // above the line.
    const V2 d = (b - a) * (1.0f / std::max(length(b - a), 1e-6f));
    return [=](V2 p) { return d.x * (p.y - a.y) - d.y * (p.x - a.x); };
}

Paint flat(Rgb c) {
    return [c](V2) { return c; };
}

Paint vertical(Rgb top, Rgb bottom, float y0, float y1) {
    // The two heights must differ, as their difference is the divisor.
    return [=](V2 p) { return mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// The scale comes from the width alone, so units are square: 128 pixels for 64 units give 2 pixels
// a unit.
Canvas::Canvas(int width, int height, float units)
    : width_(width),
      height_(height),
      scale_(static_cast<float>(width) / units),
      colour_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

void Canvas::blend(int index, Rgb c, float alpha) {
    float* px = &colour_[static_cast<std::size_t>(index) * 4];
    const float keep = 1.0f - alpha;
    px[0] = static_cast<float>(c.r) * alpha + px[0] * keep;
    px[1] = static_cast<float>(c.g) * alpha + px[1] * keep;
    px[2] = static_cast<float>(c.b) * alpha + px[2] * keep;
    px[3] = alpha + px[3] * keep;
}

template <class Coverage>
void Canvas::paint(const Paint& p, float alpha, Coverage&& coverage) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const V2 at{(static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_};
            const float a = coverage(at) * alpha;
            if (a > 0.0f) blend(y * width_ + x, p(at), std::min(a, 1.0f));
        }
    }
}

void Canvas::fill(const Shape& s, Rgb c, float alpha) {
    fill(s, flat(c), alpha);
}

void Canvas::fill(const Shape& s, const Paint& p, float alpha) {
    // Coverage is a half on the edge and runs from 1 to 0 over one pixel. At 2 pixels a unit, 0.25
    // units outside already gives 0.
    paint(p, alpha, [&](V2 at) { return std::clamp(0.5f - s(at) * scale_, 0.0f, 1.0f); });
}

void Canvas::outlined(const Shape& s, const Paint& p, Rgb rim, float rimWidth) {
    // The grown shape goes down first, and the fill then covers all of it but the rim.
    fill(grow(s, rimWidth), rim);
    fill(s, p);
}

void Canvas::shadow(const Shape& s, V2 offset, float soft, float alpha) {
    const Shape at = moved(s, offset);
    paint(flat({0, 0, 0}), alpha, [&](V2 p) {
        // The fade is centred on the moved edge, half of soft to each side, and the cubic eases
        // both ends.
        const float t = std::clamp(0.5f - at(p) / std::max(soft, 1e-3f), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
}

Image Canvas::image() const {
    const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<Rgb> rgb(n, Rgb{0, 0, 0});
    std::vector<bool> known(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const float* px = &colour_[i * 4];
        if (px[3] <= 0.0f) continue;
        auto channel = [&](int k) { return static_cast<int>(std::lround(px[k] / px[3])); };
        rgb[i] = {channel(0), channel(1), channel(2)};
        known[i] = true;
    }
    // Colour for the clear pixels from their painted neighbours, a few rings outward.
    for (int pass = 0; pass < 4; ++pass) {
        // A pass reads only what was known before it. Marking pixels in place would let colour run
        // on along the scan, instead of one pixel outward a pass.
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const std::size_t j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) +
                                          static_cast<std::size_t>(nx);
                    if (!known[j]) continue;
                    sum[0] += rgb[j].r;
                    sum[1] += rgb[j].g;
                    sum[2] += rgb[j].b;
                    ++count;
                }
                if (count == 0) continue;
                rgb[i] = {sum[0] / count, sum[1] / count, sum[2] / count};
                next[i] = true;
            }
        }
        known = std::move(next);
    }
    Image img(width_, height_, true);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
            const float a = std::clamp(colour_[i * 4 + 3], 0.0f, 1.0f);
            // Design y runs down while the image's rows are stored the other way up, so the top
            // row goes last.
            img.set(x, height_ - 1 - y, rgb[i], static_cast<int>(std::lround(a * 255.0f)));
        }
    }
    return img;
}

}  // namespace lookgen
