/*
 * Paints the interface, tab, item and talent pictures and appends each to the caller's list as a
 * PNG under its asset path. The public functions pair a file name or id with a drawing function,
 * and write() runs that function on a new canvas. Coordinates are in design units with y growing
 * downwards, so one drawing fits either pixel size. Shapes are built by uniting, clipping and
 * cutting, then filled in painter's order: what is drawn later covers what came before, so the
 * order of calls inside a drawing is part of the picture.
 */
#include "Icons.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "IconParts.h"
#include "Vector.h"

namespace lookgen {
namespace {

constexpr int UI_SIZE = 128;    // the top bar's and the tabs' pictures, shown at 60 to 130 pixels
constexpr int CELL_SIZE = 192;  // the items' and talents' pictures, shown at 100 to 200 pixels
// The canvas maps these units onto its pixels, so one unit is 1.28 pixels at UI_SIZE and 1.92 at
// CELL_SIZE. Changing a size rescales a picture without touching its coordinates.
constexpr float UNITS = 100;
constexpr float PI = 3.14159265f;
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb GLYPH{246, 249, 253};

using Draw = std::function<void(Canvas&)>;

// The path comes without its extension, which is added here. The drawing function is run before
// this returns and is not kept, so a caller's lambda may hold references to its own locals.
void write(std::vector<AssetFile>& out, const std::string& path, int size, const Draw& draw) {
    Canvas c(size, size, UNITS);
    draw(c);
    out.push_back({path + ".png", c.image().png()});
}

// A tab's picture: a white glyph over a soft shadow, for the tab's own colour to show around it.
void glyph(Canvas& c, const Shape& s) {
    // The shadow has to go down first, or it would darken the glyph itself.
    c.shadow(s, {0, 2.5f}, 3, 0.45f);
    c.fill(s, GLYPH);
}

Shape bag() {
    // Grown by 3, the body's top edge rises from 38 to about 35, so the handle, cut off at 40,
    // ends inside the body and leaves no gap.
    const Shape body = grow(polygon({{24, 38}, {76, 38}, {82, 86}, {18, 86}}), 3);
    const Shape handle = clip(ring({50, 38}, 15, 6), halfPlane({0, 40}, {100, 40}));
    // The two holes are cut from the finished union, so they go through the handle's feet as well
    // as the body.
    return cut(unite(body, handle), unite(circle({36, 50}, 3.5f), circle({64, 50}, 3.5f)));
}

// The outline runs clockwise from the left of the collar, and its points mirror about x = 50: 37
// and 63, 12 and 88, 30 and 70. Move points in pairs to keep the shirt even.
Shape shirt() {
    return grow(polygon({{37, 12},
                         {44, 19},
                         {56, 19},
                         {63, 12},
                         {88, 25},
                         {80, 45},
                         {70, 39},
                         {70, 88},
                         {30, 88},
                         {30, 39},
                         {20, 45},
                         {12, 25}}),
                2.5f);
}

Shape footballGlyph() {
    const V2 c{50, 50};
    auto pentagon = [](V2 at, float r, float degrees) {
        // A five-pointed star whose inner radius is r times cos(36 degrees) has its inner corners
        // exactly on the sides of a regular pentagon, so the star's outline becomes that pentagon.
        // For r = 12 the inner radius is about 9.7.
        return star(at, r, r * std::cos(PI / 5), 5, degrees);
    };
    // 35 is the ring's radius of 38.5 less half its width of 7, so the outer patches are trimmed
    // where the ring begins and cannot stick out past the ball.
    const Shape inside = circle(c, 35);
    Shape s = unite(ring(c, 38.5f, 7), pentagon(c, 12, 0));
    for (int i = 0; i < 5; ++i) {
        // The first direction is -90 degrees, straight up as y grows downwards, and the others
        // follow 72 degrees apart.
        const float a = (-90.0f + 72.0f * static_cast<float>(i)) * PI / 180;
        const V2 dir{std::cos(a), std::sin(a)};
        // The extra 180 degrees turns a corner of the outer patch towards the middle. Its centre
        // is 37 out and its radius 12, so that corner lies 25 from the ball's centre.
        s = unite(s, clip(pentagon(c + dir * 37, 12, 180 + 72.0f * static_cast<float>(i)), inside));
        // The seam runs from 10 to 28, a little inside the middle patch's corner at 12 and past
        // the outer patch's at 25, so it joins both without a gap.
        s = unite(s, segment(c + dir * 10, c + dir * 28, 3.5f));
    }
    return s;
}

Shape trophy() {
    // The order of a half plane's two points picks the side that is kept. Right to left keeps the
    // lower half here, while the bag's handle runs left to right to keep the upper half. Swapping
    // the points would turn the bowl upside down.
    const Shape bowl =
        unite(clip(circle({50, 24}, 27), halfPlane({100, 24}, {0, 24})), box({50, 20}, {27, 6}, 2));
    // The left line runs upwards to keep what is left of x = 30, and the right one downwards to
    // keep what is right of x = 70, so the rings do not show inside the bowl.
    const Shape handles = unite(clip(ring({24, 32}, 11, 5), halfPlane({30, 100}, {30, 0})),
                                clip(ring({76, 32}, 11, 5), halfPlane({70, 0}, {70, 100})));
    // Boxes take half sizes, so the stem covers y 50 to 70, the middle step 70 to 82 and the foot
    // 81 to 91. The bowl ends at 51, which lets the stem overlap it.
    const Shape stand =
        unite(unite(box({50, 60}, {5, 10}), box({50, 76}, {17, 6}, 3)), box({50, 86}, {24, 5}, 3));
    return unite(unite(bowl, handles), stand);
}

Shape dots() {
    return unite(unite(circle({24, 50}, 9), circle({50, 50}, 9)), circle({76, 50}, 9));
}

// A target of rings, its centre a red dot.
void target(Canvas& c, V2 at, float r) {
    c.shadow(circle(at, r), {0, 2}, 3, 0.3f);
    // This disc is 3 units wider than the target and stays visible only as its rim, so it must
    // come before the rings. They in turn go from large to small, with radii of 18, 13.5, 9 and
    // 4.5 for r = 18, or the first would hide the rest.
    c.fill(grow(circle(at, r), 3), {60, 14, 14});
    for (int i = 0; i < 4; ++i)
        c.fill(circle(at, r * (1 - 0.25f * static_cast<float>(i))), i % 2 == 0 ? Rgb{230, 50, 50} : WHITE);
}

void dottedCurve(Canvas& c, const std::vector<V2>& points, float dot, Rgb colour) {
    // Only every second point gets a dot, so the spacing is twice that of the points passed in. An
    // empty list draws nothing.
    for (std::size_t i = 0; i < points.size(); i += 2) {
        c.fill(circle(points[i], dot + 1.5f), {20, 30, 50}, 0.7f);
        c.fill(circle(points[i], dot), colour);
    }
}

// A thick curved arrow along points, with a rim.
void curvedArrow(Canvas& c, const std::vector<V2>& points, float width, Rgb light, Rgb dark) {
    // Needs at least three points: the direction is read from the third last, and with fewer the
    // unsigned index would wrap round.
    const V2 tip = points.back();
    // Taking the direction over two steps rather than one makes the head follow the general run of
    // the curve's end.
    const V2 dir = tip - points[points.size() - 3];
    // The shaft leaves out the last two points so that its round end stays under the head and does
    // not poke out beside the tip. At width 8 the head is 17.6 long and 19.2 wide.
    const Shape s = unite(parts::path({points.begin(), points.end() - 2}, width),
                          parts::arrowHead(tip, dir, width * 2.2f, width * 2.4f));
    c.shadow(s, {0, 2.5f}, 3, 0.35f);
    // The gradient spans the whole picture, not the arrow's own height, so a short arrow shows
    // only part of the range from light to dark.
    c.outlined(s, vertical(light, dark, 0, 100), shade(dark, 0.35f), 3);
}

}  // namespace

void writeInterfaceIcons(std::vector<AssetFile>& out) {
    write(out, "icons/ui/coin", UI_SIZE, [](Canvas& c) { parts::coin(c, {50, 48}, 42); });
    write(out, "icons/ui/gem", UI_SIZE, [](Canvas& c) { parts::gem(c, {50, 50}, 92); });
    write(out, "icons/ui/energy", UI_SIZE, [](Canvas& c) {
        parts::bolt(c, {50, 50}, 90, {214, 255, 140}, {70, 196, 20}, {22, 74, 10});
    });
    write(out, "icons/ui/star", UI_SIZE, [](Canvas& c) { parts::starPoint(c, {50, 52}, 46); });
    write(out, "icons/ui/teamStar", UI_SIZE, [](Canvas& c) { parts::teamStar(c, {50, 52}, 46); });
    write(out, "icons/ui/hand", UI_SIZE, [](Canvas& c) { parts::hand(c, {50, 50}, 92); });
    // A saved replay: a play button.
    write(out, "icons/ui/replay", UI_SIZE, [](Canvas& c) {
        c.shadow(circle({50, 50}, 42), {0, 3}, 4, 0.35f);
        c.outlined(circle({50, 50}, 42), vertical({120, 200, 255}, {30, 100, 210}, 8, 92), {12, 40, 90}, 4);
        // Clipping the thin ring to a circle at the upper left leaves a half-transparent arc, the
        // gloss on the button.
        c.fill(clip(ring({50, 50}, 36, 3), circle({26, 24}, 30)), WHITE, 0.5f);
        // The corners' x values average (40 + 70 + 40) / 3 = 50, so the triangle's weight, not its
        // bounding box, is centred on the disc.
        c.fill(grow(polygon({{40, 30}, {70, 50}, {40, 70}}), 3), WHITE);
    });
}

void writeTabIcons(std::vector<AssetFile>& out) {
    const std::pair<const char*, Shape> tabs[] = {
        {"shop", bag()},         {"player", shirt()}, {"match", footballGlyph()},
        {"challenge", trophy()}, {"more", dots()},
    };
    for (const auto& tab : tabs) {
        const Shape& shape = tab.second;
        // The lambda refers to a shape inside the tabs array, which outlives the call because
        // write() draws at once.
        write(out, std::string("icons/tabs/") + tab.first, UI_SIZE, [&shape](Canvas& c) { glyph(c, shape); });
    }
}

void writeItemIcons(std::vector<AssetFile>& out) {
    // The number becomes the file name, so it must stay the id of the item's table row. The order
    // of entries only sets the order of the output.
    const std::pair<int, Draw> items[] = {
        // Extra chance: one more ball.
        {1,
         [](Canvas& c) {
             parts::ball(c, {44, 56}, 34);
             parts::plusBadge(c, {76, 24}, 18);
         }},
        // Power boots.
        {2,
         [](Canvas& c) {
             parts::boot(c, {46, 56}, 84, {255, 96, 72}, {186, 28, 30});
             parts::bolt(c, {80, 24}, 40, {255, 246, 140}, {250, 180, 20}, {110, 60, 6});
         }},
        // Coin kick: coins and the ball that kicks them.
        {3,
         [](Canvas& c) {
             // The coins come first so that the ball overlaps them and looks nearer.
             parts::coin(c, {70, 30}, 20);
             parts::coin(c, {80, 58}, 16);
             parts::ball(c, {38, 62}, 30);
         }},
        // Star booster: star points going up.
        {4,
         [](Canvas& c) {
             parts::starPoint(c, {44, 56}, 38);
             curvedArrow(c, parts::curve({80, 86}, {84, 56}, {80, 16}, 16), 8, {140, 240, 120},
                         {30, 150, 50});
         }},
        // Free revive: a heart in a turning arrow.
        {5,
         [](Canvas& c) {
             std::vector<V2> arc;
             for (int i = 0; i <= 30; ++i) {
                 // The arrow sweeps 290 degrees in 30 steps, from -60 at the upper right clockwise
                 // to 230 at the upper left, leaving a gap of 70 degrees at the top. It starts
                 // near (69, 19) and its tip is near (26, 23).
                 const float a = (-60.0f + 290.0f * static_cast<float>(i) / 30.0f) * PI / 180;
                 arc.push_back({50 + 38 * std::cos(a), 52 + 38 * std::sin(a)});
             }
             curvedArrow(c, arc, 8, {120, 230, 255}, {20, 120, 210});
             parts::heart(c, {50, 52}, 42, {255, 110, 120}, {200, 30, 50});
         }},
        // Extra team-mate.
        {6,
         [](Canvas& c) {
             // The paler, smaller figure is painted first, so the one in front covers part of it.
             parts::person(c, {60, 52}, 70, {110, 150, 220}, {40, 70, 150});
             parts::person(c, {38, 60}, 76, {255, 120, 90}, {190, 40, 40});
             parts::plusBadge(c, {80, 24}, 17);
         }},
        // Penalty: the goal and the ball on its spot.
        {7,
         [](Canvas& c) {
             // Whole numbers are exact in a float, so the step of 10 does reach 80. The net is
             // drawn before the frame, whose posts at 14 and 86 cover the ends of the cross lines.
             for (float x = 20; x <= 80; x += 10)
                 c.fill(segment({x, 26}, {x, 66}, 1.5f), {200, 210, 225}, 0.8f);
             for (float y = 34; y <= 66; y += 10)
                 c.fill(segment({14, y}, {86, y}, 1.5f), {200, 210, 225}, 0.8f);
             const Shape frame = parts::path({{14, 70}, {14, 24}, {86, 24}, {86, 70}}, 6);
             c.shadow(frame, {0, 2}, 3, 0.35f);
             c.outlined(frame, flat(WHITE), {30, 34, 46}, 2.5f);
             c.fill(ellipse({50, 90}, 20, 4), {0, 0, 0}, 0.25f);
             parts::ball(c, {50, 78}, 14);
         }},
        // Aim line: the dotted way of the shot to its target.
        {8,
         [](Canvas& c) {
             // The dots start under the ball and end under the target, which are painted
             // afterwards and hide both ends.
             dottedCurve(c, parts::curve({26, 76}, {30, 26}, {70, 28}, 16), 3.2f, {255, 236, 90});
             target(c, {74, 28}, 18);
             parts::ball(c, {24, 78}, 16);
         }},
    };
    for (const auto& [id, draw] : items)
        write(out, "icons/items/" + std::to_string(id), CELL_SIZE, draw);
}

void writeTalentIcons(std::vector<AssetFile>& out) {
    const std::pair<int, Draw> talents[] = {
        // Bullet time: a stopwatch.
        {1,
         [](Canvas& c) {
             const V2 at{50, 56};
             c.shadow(circle(at, 36), {0, 3}, 4, 0.35f);
             // The crown's box ends at y = 20, just where the case begins at 56 - 36, so the two
             // touch.
             c.fill(grow(box({50, 14}, {8, 6}, 2), 3), {20, 30, 50});
             c.fill(box({50, 14}, {8, 6}, 2), vertical({150, 220, 255}, {40, 130, 220}, 8, 20));
             c.outlined(circle(at, 36), vertical({150, 220, 255}, {40, 130, 220}, 20, 92), {14, 40, 80}, 4);
             c.fill(circle(at, 29), vertical(WHITE, {214, 224, 238}, 27, 85));
             for (int i = 0; i < 12; ++i) {
                 const float a = static_cast<float>(i) * 30.0f * PI / 180;
                 // Sine for x and minus cosine for y put angle 0 at twelve o'clock and turn
                 // clockwise. For i = 3 the direction is (1, 0), and the mark runs from (74, 56)
                 // in to (69, 56).
                 const V2 d{std::sin(a), -std::cos(a)};
                 // Marks start at radius 24 and run inwards, 5 units at the quarters and 2.5
                 // elsewhere.
                 c.fill(segment(at + d * 24, at + d * (i % 3 == 0 ? 19.0f : 21.5f), 2.4f), {40, 50, 70});
             }
             c.fill(segment(at, at + V2{0, -20}, 4), {40, 50, 70});
             c.fill(segment(at, at + V2{14, 6}, 4), {220, 40, 40});
             // The hub goes last to cover the joint of the two hands.
             c.fill(circle(at, 4), {40, 50, 70});
         }},
        // Second life: a second heart.
        {2,
         [](Canvas& c) {
             parts::heart(c, {62, 40}, 52, {255, 170, 180}, {210, 80, 100});
             parts::heart(c, {42, 60}, 60, {255, 100, 110}, {196, 24, 44});
         }},
        // Better training: a training cone.
        {3,
         [](Canvas& c) {
             const Shape cone = grow(polygon({{50, 10}, {74, 80}, {26, 80}}), 2);
             const Shape base = box({50, 84}, {36, 6}, 3);
             c.shadow(unite(cone, base), {0, 3}, 4, 0.35f);
             // The rim is grown from cone and base together, so no dark line separates them. The
             // cone is filled after the base because it reaches a little into it.
             c.fill(grow(unite(cone, base), 3.5f), {90, 36, 6});
             c.fill(base, vertical({255, 150, 60}, {210, 90, 20}, 78, 90));
             c.fill(cone, vertical({255, 170, 70}, {236, 100, 20}, 10, 80));
             // The bands are wider than the cone and clipped to it, so their ends follow its
             // slanting sides.
             for (float y : {36.0f, 58.0f})
                 c.fill(clip(cone, box({50, y}, {40, 5})), WHITE);
         }},
        // Playmaker: a pass that pays like a goal.
        {4,
         [](Canvas& c) {
             parts::coin(c, {70, 66}, 22);
             curvedArrow(c, parts::curve({16, 70}, {30, 10}, {70, 30}, 16), 8, {255, 240, 140},
                         {226, 150, 20});
             parts::ball(c, {24, 74}, 16);
         }},
        // Dipping shot: the ball's way bending down.
        {5,
         [](Canvas& c) {
             curvedArrow(c, parts::curve({30, 34}, {86, 14}, {78, 86}, 18), 8, {140, 230, 255},
                         {30, 130, 220});
             parts::ball(c, {28, 34}, 18);
         }},
        // Negotiator: a contract and the pen to sign it.
        {6,
         [](Canvas& c) {
             const Shape paper = box({44, 50}, {26, 36}, 4);
             c.shadow(paper, {0, 3}, 4, 0.35f);
             c.outlined(paper, vertical(WHITE, {226, 232, 242}, 14, 86), {40, 50, 70}, 3.5f);
             // The last line of text stops at 44 instead of 60, like the end of a paragraph. The
             // exact comparison holds because y is one of the listed literals.
             for (float y : {28.0f, 38.0f, 48.0f, 58.0f})
                 c.fill(segment({28, y}, {y == 58.0f ? 44.0f : 60.0f, y}, 3), {150, 162, 184});
             c.fill(parts::path(parts::curve({28, 74}, {38, 62}, {46, 74}, 10), 2.6f), {30, 80, 200});
             const Shape pen = segment({62, 80}, {86, 34}, 10);
             c.shadow(pen, {0, 3}, 3, 0.35f);
             c.fill(grow(pen, 3), {20, 26, 40});
             c.fill(pen, vertical({90, 120, 220}, {30, 50, 150}, 30, 84));
             // The nib overlaps the pen's lower end at (62, 80), so it is painted over it.
             c.fill(grow(polygon({{57, 78}, {66, 82}, {58, 92}}), 1), {255, 214, 90});
         }},
        // More energy: a battery full of it.
        {7,
         [](Canvas& c) {
             const Shape body = box({46, 54}, {32, 24}, 6);
             const Shape tip = box({84, 54}, {5, 10}, 2);
             c.shadow(unite(body, tip), {0, 3}, 4, 0.35f);
             // Body and tip are one unit apart, from 78 to 79, and the shared rim fills that gap
             // with a dark line.
             c.fill(grow(unite(body, tip), 3.5f), {20, 60, 16});
             c.fill(tip, {120, 200, 90});
             c.fill(body, vertical({150, 240, 110}, {40, 160, 40}, 30, 78));
             // The faint panel is 6 units smaller than the body on each side, which leaves a
             // bright border behind the bolt.
             c.fill(box({46, 54}, {26, 18}, 3), {30, 90, 24}, 0.35f);
             parts::bolt(c, {46, 54}, 44, {255, 250, 170}, {255, 200, 40}, {110, 70, 10});
         }},
        // Dribble expert: the ball's way weaving through a row of cones.
        {8,
         [](Canvas& c) {
             // The wave has its extremes at the cones: y is 76 at x = 20, 24 at 50 and 76 again at
             // 80, so the way passes below the first cone, above the second and below the third.
             auto wave = [](float x) { return V2{x, 50 + 26 * std::cos((x - 20) / 30 * PI)}; };
             for (float x : {20.0f, 50.0f, 80.0f}) {
                 const V2 at{x, 50};
                 const Shape cone = grow(polygon({at + V2{0, -17}, at + V2{10, 13}, at + V2{-10, 13}}), 1.5f);
                 c.fill(grow(cone, 3), {90, 36, 6});
                 c.fill(cone, vertical({255, 170, 70}, {236, 100, 20}, at.y - 17, at.y + 13));
                 c.fill(clip(cone, box({x, 52}, {12, 3})), WHITE);
             }
             std::vector<V2> way;
             // The 1.9 step gives 36 points, of which dottedCurve uses 18. The way ends before x =
             // 70 because the ball, centred at 86 with radius 15, begins at 71.
             for (float x = 2; x <= 70; x += 1.9f)
                 way.push_back(wave(x));
             dottedCurve(c, way, 2.8f, WHITE);
             parts::ball(c, wave(84) + V2{2, 0}, 15);
         }},
        // Faster: a boot with speed behind it.
        {9,
         [](Canvas& c) {
             // Each pair is a streak's height and its left end. Naming the type of the first lets
             // the compiler deduce it for the plain braces after it.
             for (auto [y, x0] : {std::pair{34.0f, 6.0f}, {50.0f, 2.0f}, {66.0f, 8.0f}})
                 c.fill(segment({x0, y}, {x0 + 22, y}, 6), {140, 220, 255});
             parts::boot(c, {58, 52}, 76, {120, 200, 255}, {30, 100, 200});
         }},
    };
    for (const auto& [id, draw] : talents)
        write(out, "icons/talents/" + std::to_string(id), CELL_SIZE, draw);
}

}  // namespace lookgen
