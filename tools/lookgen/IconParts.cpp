/*
 * Paints icon pieces onto a caller's canvas at a given centre and size, and builds a few outlines
 * that callers can fill themselves. The painters keep no state between calls: the result lives in
 * the canvas, so what is called later lies over what came before. Within a piece the layers go
 * from back to front, with any shadow first, then the rim, the coloured body and the highlights,
 * and reordering them hides parts. Sizes follow from the radius or from a 100-unit box, so strokes
 * scale with the piece. y grows downwards, so a smaller y is nearer the top.
 */
#include "IconParts.h"

#include <cmath>
#include <utility>

namespace lookgen::parts {
namespace {

constexpr float PI = 3.14159265f;
constexpr Rgb WHITE{255, 255, 255};

// A piece is drawn in its own 100-unit box; this maps a point of that box to the picture.
struct Frame {
    V2 centre;
    float size;
    // The box's middle (50, 50) lands on the centre. With centre (100, 100) and size 200, k is 2
    // and (30, 18) goes to (60, 36).
    V2 operator()(float x, float y) const { return {centre.x + (x - 50) * k(), centre.y + (y - 50) * k()}; }
    float k() const { return size / 100; }
    // For lengths, which scale but must not be shifted by the centre: radii, widths, offsets.
    float len(float units) const { return units * k(); }
    std::vector<V2> points(const std::vector<V2>& local) const {
        std::vector<V2> out;
        out.reserve(local.size());
        for (V2 p : local)
            out.push_back((*this)(p.x, p.y));
        return out;
    }
};

// Derives the rim from the piece's own dark colour, so boot, heart and person need no rim argument
// as bolt does.
Rgb rimOf(Rgb c) {
    return shade(c, 0.32f);
}

// A five-pointed star whose inner corners sit at r cos 36°, the distance from a regular pentagon's
// centre to the middle of its sides. The corners then lie on straight edges and the star becomes a
// pentagon.
Shape pentagon(V2 c, float r, float degrees) {
    return star(c, r, r * std::cos(PI / 5), 5, degrees);
}

}  // namespace

// Joins the points with strokes of one width. The list must hold at least one point, since the
// first one seeds the union.
Shape path(const std::vector<V2>& points, float width) {
    Shape s = segment(points[0], points[0], width);
    for (std::size_t i = 1; i < points.size(); ++i)
        s = unite(s, segment(points[i - 1], points[i], width));
    return s;
}

// A quadratic Bezier sampled at even steps of t, both ends included, so steps + 1 points come
// back. With 4 steps the third is a/4 + control/2 + b/4. steps must be at least 1, as t divides by
// it.
std::vector<V2> curve(V2 a, V2 control, V2 b, int steps) {
    std::vector<V2> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        out.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
    }
    return out;
}

// Only the heading of direction counts, as it is normalised here; it must not be zero. The final
// growth pushes the edges out by 6% of the length, so the head reaches slightly past tip.
Shape arrowHead(V2 tip, V2 direction, float length, float width) {
    const float n = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const V2 d = direction * (1 / n);
    const V2 side{-d.y, d.x};
    const V2 base = tip - d * length;
    return grow(polygon({tip, base + side * (width / 2), base - side * (width / 2)}), length * 0.06f);
}

void coin(Canvas& c, V2 centre, float radius) {
    // Stroke widths and offsets are given for a radius of 42; at 21 they halve.
    const float k = radius / 42;
    c.shadow(circle(centre, radius), {0, 3 * k}, 4 * k, 0.35f);
    c.outlined(circle(centre, radius),
               vertical({255, 228, 110}, {232, 150, 22}, centre.y - radius, centre.y + radius), {110, 60, 8},
               4 * k);
    c.fill(ring(centre, radius * 0.76f, 3 * k), {196, 120, 14}, 0.9f);
    const Shape mark = star(centre, radius * 0.45f, radius * 0.2f, 5);
    // The darker copy goes first and a little lower, so its lower edge shows under the light star
    // and makes it look raised.
    c.fill(moved(mark, {0, 1.8f * k}), {168, 96, 10});
    c.fill(mark, {255, 236, 140});
    // Light from the top left.
    c.fill(clip(ring(centre, radius * 0.88f, 3.2f * k),
                circle(centre - V2{radius, radius} * 0.55f, radius * 0.8f)),
           WHITE, 0.55f);
}

void gem(Canvas& c, V2 centre, float size) {
    const Frame f{centre, size};
    const Shape outline = polygon(f.points({{30, 18}, {70, 18}, {92, 40}, {50, 90}, {8, 40}}));
    c.shadow(outline, {0, f.len(3)}, f.len(4), 0.35f);
    // The rim is a larger copy underneath; the facets together tile the outline and leave just its
    // border showing.
    c.fill(grow(outline, f.len(4)), {10, 40, 92});
    const std::pair<std::vector<V2>, Rgb> facets[] = {
        {{{30, 18}, {40, 40}, {8, 40}}, {120, 225, 255}},
        {{{30, 18}, {70, 18}, {60, 40}, {40, 40}}, {190, 245, 255}},
        {{{70, 18}, {92, 40}, {60, 40}}, {80, 190, 245}},
        {{{8, 40}, {40, 40}, {50, 90}}, {40, 150, 230}},
        {{{40, 40}, {60, 40}, {50, 90}}, {70, 180, 245}},
        {{{60, 40}, {92, 40}, {50, 90}}, {20, 105, 205}},
    };
    // Neighbouring facets share edges, so each is grown slightly to overlap the next and let no
    // rim colour through.
    for (const auto& [corners, colour] : facets)
        c.fill(grow(polygon(f.points(corners)), f.len(0.3f)), colour);
    c.fill(star(f(33, 28), f.len(8), f.len(1.6f), 4), WHITE, 0.9f);
}

void bolt(Canvas& c, V2 centre, float size, Rgb light, Rgb dark, Rgb rim) {
    const Frame f{centre, size};
    const Shape s = grow(
        polygon(f.points({{62, 4}, {20, 56}, {46, 56}, {34, 96}, {82, 40}, {56, 40}, {72, 4}})), f.len(1.5f));
    c.shadow(s, {0, f.len(3)}, f.len(4), 0.35f);
    // The gradient wants heights in the picture, not in the box, so its ends go through f; the x
    // given there has no effect.
    c.outlined(s, vertical(light, dark, f(0, 4).y, f(0, 96).y), rim, f.len(4));
    c.fill(polygon(f.points({{60, 12}, {32, 50}, {40, 50}, {64, 14}})), WHITE, 0.45f);
}

void starPoint(Canvas& c, V2 centre, float radius) {
    const float k = radius / 46;
    // The star is made 3k short and grown by the same 3k, which keeps the overall radius.
    const Shape s = grow(star(centre, radius - 3 * k, radius * 0.4f, 5), 3 * k);
    c.shadow(s, {0, 3 * k}, 4 * k, 0.35f);
    // A star standing on two points reaches only cos 36°, about 0.81 of the radius, below its
    // centre, so the gradient ends there.
    c.outlined(s, vertical({240, 214, 255}, {146, 84, 228}, centre.y - radius, centre.y + radius * 0.8f),
               {58, 22, 110}, 4 * k);
    c.fill(grow(star(centre - V2{0, 4 * k}, radius * 0.5f, radius * 0.2f, 5), 2 * k), WHITE, 0.35f);
}

void teamStar(Canvas& c, V2 centre, float radius) {
    const float k = radius / 46;
    const Shape s = grow(star(centre, radius - 3 * k, radius * 0.42f, 5), 3 * k);
    c.outlined(s, vertical({255, 238, 140}, {238, 160, 20}, centre.y - radius, centre.y + radius * 0.8f),
               {112, 62, 6}, 4 * k);
    c.fill(grow(star(centre - V2{0, 4 * k}, radius * 0.5f, radius * 0.2f, 5), 2 * k), WHITE, 0.4f);
}

void ball(Canvas& c, V2 centre, float radius) {
    const float k = radius / 40;
    const Rgb ink{38, 40, 50};
    c.shadow(circle(centre, radius), {0, 3 * k}, 4 * k, 0.35f);
    c.outlined(circle(centre, radius), vertical(WHITE, {200, 206, 218}, centre.y - radius, centre.y + radius),
               {20, 22, 30}, 3.5f * k);
    const Shape inside = circle(centre, radius);
    c.fill(pentagon(centre, 13 * k, 0), ink);
    for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 72.0f * static_cast<float>(i)) * PI / 180;
        const V2 dir{std::cos(a), std::sin(a)};
        // The outer patches sit at 38 of the ball's 40 units and reach beyond its edge, hence the
        // clip to inside.
        const V2 outer = centre + dir * (38 * k);
        c.fill(clip(segment(centre + dir * (12 * k), centre + dir * (30 * k), 2.2f * k), inside), ink);
        // Turned by 180° so that a corner faces the centre, 38 - 13 = 25 units out; the seam runs
        // on to 30 and so meets it without a gap.
        c.fill(clip(pentagon(outer, 13 * k, 180 + 72.0f * static_cast<float>(i)), inside), ink);
    }
    c.fill(
        clip(ring(centre, radius * 0.82f, 3 * k), circle(centre - V2{radius, radius} * 0.6f, radius * 0.7f)),
        WHITE, 0.7f);
}

void boot(Canvas& c, V2 centre, float size, Rgb light, Rgb dark) {
    const Frame f{centre, size};
    const Shape upper = grow(
        polygon(f.points({{14, 22}, {42, 22}, {46, 46}, {62, 50}, {82, 54}, {92, 62}, {92, 70}, {14, 70}})),
        f.len(3));
    const Shape sole = box(f(53, 76), {f.len(41), f.len(5)}, f.len(4));
    c.shadow(unite(upper, sole), {0, f.len(3)}, f.len(4), 0.35f);
    // One rim round the union, so no dark line is drawn where the upper meets the sole.
    c.fill(grow(unite(upper, sole), f.len(4)), rimOf(dark));
    c.fill(upper, vertical(light, dark, f(0, 20).y, f(0, 72).y));
    c.fill(sole, {40, 40, 48});
    for (float x : {22.0f, 38.0f, 66.0f, 84.0f})
        c.fill(box(f(x, 84), {f.len(3.5f), f.len(4)}, f.len(1.5f)), {40, 40, 48});
    for (float x : {48.0f, 56.0f, 64.0f})
        c.fill(segment(f(x - 3, 44), f(x + 3, 52), f.len(3)), WHITE, 0.95f);
    c.fill(segment(f(16, 60), f(88, 64), f.len(4)), WHITE, 0.9f);  // the side stripe
}

void heart(Canvas& c, V2 centre, float size, Rgb light, Rgb dark) {
    const Frame f{centre, size};
    const Shape s = unite(unite(circle(f(31, 36), f.len(22)), circle(f(69, 36), f.len(22))),
                          grow(polygon(f.points({{11, 44}, {89, 44}, {50, 88}})), f.len(3)));
    c.shadow(s, {0, f.len(3)}, f.len(4), 0.35f);
    c.outlined(s, vertical(light, dark, f(0, 14).y, f(0, 90).y), rimOf(dark), f.len(4));
    c.fill(clip(ring(f(31, 36), f.len(14), f.len(4)), circle(f(18, 22), f.len(14))), WHITE, 0.6f);
}

void person(Canvas& c, V2 centre, float size, Rgb light, Rgb dark) {
    const Frame f{centre, size};
    const Shape head = circle(f(50, 30), f.len(18));
    // The box ends at 98 and cuts the ellipse off flat there, leaving shoulders that start at 52.
    const Shape body = clip(ellipse(f(50, 96), f.len(40), f.len(44)), box(f(50, 74), {f.len(50), f.len(24)}));
    c.shadow(unite(head, body), {0, f.len(3)}, f.len(4), 0.3f);
    // The head ends at 48 and the body starts at 52, so a rim of 4 units fills the gap and joins
    // them.
    c.fill(grow(unite(head, body), f.len(4)), rimOf(dark));
    c.fill(body, vertical(light, dark, f(0, 52).y, f(0, 98).y));
    c.fill(head, vertical({255, 224, 196}, {226, 170, 130}, f(0, 12).y, f(0, 48).y));
}

void plusBadge(Canvas& c, V2 centre, float radius) {
    const float k = radius / 20;
    c.outlined(circle(centre, radius),
               vertical({120, 230, 110}, {30, 150, 50}, centre.y - radius, centre.y + radius), {12, 60, 20},
               3 * k);
    const float arm = radius * 0.55f;
    c.fill(unite(segment(centre - V2{arm, 0}, centre + V2{arm, 0}, 6 * k),
                 segment(centre - V2{0, arm}, centre + V2{0, arm}, 6 * k)),
           WHITE);
}

// Points down: the cuff is at the top and the finger's end at 88 is the lowest part. The centre is
// that of the whole box, not of the fingertip.
void hand(Canvas& c, V2 centre, float size) {
    const Frame f{centre, size};
    const Rgb ink{24, 26, 36};
    const Shape finger = segment(f(40, 52), f(40, 88), f.len(18));
    const Shape back = box(f(56, 36), {f.len(24), f.len(20)}, f.len(12));
    Shape knuckles = circle(f(56, 54), f.len(8));
    for (float x : {66.0f, 75.0f})
        knuckles = unite(knuckles, circle(f(x, 52), f.len(7.5f)));
    const Shape thumb = segment(f(28, 24), f(30, 46), f.len(12));
    const Shape cuff = box(f(58, 11), {f.len(23), f.len(8)}, f.len(4));
    const Shape all = unite(unite(unite(finger, back), knuckles), thumb);
    c.shadow(unite(all, cuff), {f.len(2), f.len(3)}, f.len(4), 0.4f);
    c.fill(grow(unite(all, cuff), f.len(3.5f)), ink);
    c.fill(cuff, vertical({100, 170, 245}, {40, 100, 200}, f(0, 3).y, f(0, 19).y));
    // Painted after the cuff, whose lower edge at 19 it covers, as the back of the hand begins at
    // 16.
    c.fill(all, vertical(WHITE, {210, 216, 230}, f(0, 20).y, f(0, 94).y));
    // The creases between the folded fingers, the thumb's edge and the nail.
    for (float x : {61.0f, 70.5f})
        c.fill(segment(f(x, 50), f(x, 58), f.len(2.2f)), ink, 0.55f);
    c.fill(segment(f(34, 30), f(35, 44), f.len(2)), ink, 0.4f);
    c.fill(box(f(40, 80), {f.len(5), f.len(5.5f)}, f.len(3.5f)), {196, 204, 220});
}

}  // namespace lookgen::parts
