#include "Guides.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lookgen {
namespace {

constexpr Rgb kSkin{255, 255, 255};
constexpr Rgb kShade{206, 210, 218};
constexpr Rgb kLine{38, 40, 52};
constexpr float kOutline = 4.5f;  // px

struct Point {
    float x, y;
};

float capsule(Point p, Point a, Point b, float r) {
    const float bx = b.x - a.x;
    const float by = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * bx + (p.y - a.y) * by) / (bx * bx + by * by), 0.0f, 1.0f);
    return std::hypot(p.x - a.x - bx * t, p.y - a.y - by * t) - r;
}

float roundedBox(Point p, Point centre, Point half, float r) {
    const float qx = std::fabs(p.x - centre.x) - half.x + r;
    const float qy = std::fabs(p.y - centre.y) - half.y + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The hand's parts, back to front, drawn pointing up (y up): each is drawn over the ones before with its
// own outline, so the raised finger and the thumb stand out from the fist. Written upside down, the tip's
// height here is its distance from the top of the picture.
struct Part {
    enum Kind { CAPSULE, BOX } kind;
    Point a, b;  // capsule: ends; box: centre and half size
    float r;
};

constexpr Part kParts[] = {
    {Part::BOX, {76, 18}, {30, 16}, 6},                                             // cuff
    {Part::BOX, {74, 64}, {40, 32}, 16},                                            // fist
    {Part::CAPSULE, {102, 88}, {104, 86}, 10},                                      // folded fingers
    {Part::CAPSULE, {84, 93}, {86, 91}, 11},                                        //
    {Part::CAPSULE, {64, 96}, {66, 94}, 11},                                        //
    {Part::CAPSULE, {FINGER_TIP_X, 84}, {FINGER_TIP_X, FINGER_TIP_Y - 13.0f}, 13},  // index finger
    {Part::CAPSULE, {34, 56}, {64, 74}, 11},                                        // thumb
};

float distance(const Part& part, Point p) {
    return part.kind == Part::CAPSULE ? capsule(p, part.a, part.b, part.r)
                                      : roundedBox(p, part.a, part.b, part.r);
}

}  // namespace

void writeGuides(std::vector<AssetFile>& out) {
    Image img(FINGER_WIDTH, FINGER_HEIGHT, true);
    for (int y = 0; y < FINGER_HEIGHT; ++y) {
        for (int x = 0; x < FINGER_WIDTH; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Rgb colour{0, 0, 0};
            float alpha = 0;
            for (const Part& part : kParts) {
                const float d = distance(part, p);
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover <= 0) continue;
                // Lit from the upper left: the fill darkens towards the part's right edge.
                const float side =
                    std::clamp((p.x - part.a.x) / (part.kind == Part::BOX ? part.b.x : part.r), -1.0f, 1.0f);
                const Rgb fill = mix(kSkin, kShade, std::max(0.0f, side) * 0.8f);
                const Rgb own = mix(fill, kLine, std::clamp(d + kOutline + 0.5f, 0.0f, 1.0f));
                colour = mix(colour, own, alpha <= 0 ? 1.0f : cover);
                alpha = std::max(alpha, cover);
            }
            // Drawn pointing up, written pointing down: the hand stands over the spot it presses.
            img.set(x, FINGER_HEIGHT - 1 - y, colour, static_cast<int>(std::lround(alpha * 255)));
        }
    }
    out.push_back({"icons/tuto/finger.png", img.png()});
}

}  // namespace lookgen
