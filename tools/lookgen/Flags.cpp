#include "Flags.h"

#include <cmath>
#include <numeric>
#include <string>

#include "Vector.h"

namespace lookgen {
namespace {

constexpr float WIDE = 150;  // a flag is 3 by 2, in design units
constexpr float HIGH = 100;
constexpr int PIXELS_WIDE = 120;  // its largest cell
constexpr int PIXELS_HIGH = 80;
constexpr float PI = 3.14159265f;

// How the field is divided. Bands run top to bottom (H) or hoist to fly (V) in the given colours;
// Cross is a cross set towards the hoist (field, cross and, with a third colour, the cross's inner line);
// Diagonal parts the top-left from the bottom-right (a third colour is a band between them); Saltire a
// diagonal cross; Quarters four quarters of two colours; Stripes seven stripes of two colours with a
// canton of the third; Triangle bands with a triangle of the last colour at the hoist.
enum class Field { Plain, H, V, Cross, Diagonal, Saltire, Quarters, Stripes, Triangle };
enum class Mark { Star, Disc, Ring, Diamond, Sun, Stars3 };

struct Emblem {
    Mark kind;
    Rgb colour;
    V2 at;
    float size;
};

struct FlagDesign {
    const char* flag;
    Field field;
    std::vector<Rgb> colours;
    std::vector<float> weights;  // of the bands; equal when empty
    std::vector<Emblem> marks;
};

constexpr Rgb WHITE{246, 246, 242};
constexpr Rgb NAVY{22, 46, 112};
constexpr Rgb GOLD{244, 192, 42};
constexpr Rgb RED{200, 32, 46};
constexpr Rgb GREEN{24, 124, 66};
constexpr Rgb BLACK{26, 26, 30};
constexpr Rgb SAND{226, 196, 136};
constexpr Rgb MAROON{124, 22, 42};

const std::vector<FlagDesign>& designs() {
    using F = Field;
    using M = Mark;
    static const std::vector<FlagDesign> flags = {
        {"aldoria", F::H, {NAVY, WHITE, NAVY}, {1, 1.4f, 1}, {{M::Star, GOLD, {75, 50}, 17}}},
        {"brevania", F::V, {GREEN, WHITE}, {}, {{M::Disc, RED, {75, 50}, 21}}},
        {"caskland", F::Cross, {{240, 130, 30}, WHITE, NAVY}, {}, {}},
        {"dornmark", F::Diagonal, {{0, 128, 140}, {250, 208, 40}, WHITE}, {}, {}},
        {"elvaria", F::H, {{110, 180, 232}, WHITE, GREEN}, {}, {{M::Ring, NAVY, {75, 50}, 14}}},
        {"fennrick",
         F::V,
         {{98, 40, 140}, GOLD, {98, 40, 140}},
         {},
         {{M::Star, {98, 40, 140}, {75, 50}, 14}}},
        {"galdor", F::Triangle, {BLACK, GOLD, RED}, {}, {{M::Star, WHITE, {22, 50}, 11}}},
        {"hessaly", F::Quarters, {NAVY, {120, 190, 236}}, {}, {{M::Disc, GOLD, {75, 50}, 16}}},
        {"istravia", F::H, {WHITE, MAROON}, {}, {{M::Sun, GOLD, {34, 26}, 13}}},
        {"jorvany", F::Saltire, {GREEN, WHITE}, {}, {{M::Disc, RED, {75, 50}, 14}}},
        {"kelmar", F::Stripes, {{0, 138, 150}, WHITE, {240, 122, 30}}, {}, {{M::Disc, WHITE, {30, 28}, 11}}},
        {"lunaris",
         F::Plain,
         {{20, 30, 82}},
         {},
         {{M::Disc, {228, 234, 246}, {58, 50}, 25}, {M::Stars3, WHITE, {112, 50}, 7}}},
        {"morvath", F::V, {BLACK, {190, 30, 42}}, {}, {{M::Diamond, GOLD, {75, 50}, 22}}},
        {"norvesse", F::Cross, {{20, 90, 50}, GOLD}, {}, {}},
        {"ostrel",
         F::H,
         {{250, 210, 40}, {26, 40, 100}, {250, 210, 40}},
         {1, 2, 1},
         {{M::Star, WHITE, {75, 50}, 16}}},
        {"pellavia", F::V, {RED, WHITE, RED}, {1, 2, 1}, {{M::Disc, {30, 80, 170}, {75, 50}, 18}}},
        {"qasara", F::V, {MAROON, SAND}, {1, 3}, {{M::Star, MAROON, {94, 50}, 21}}},
        {"ruvenda", F::H, {{30, 70, 170}, {240, 132, 30}, {30, 70, 170}}, {2, 1, 2}, {}},
        {"sahelim", F::Diagonal, {SAND, GREEN}, {}, {{M::Star, WHITE, {106, 68}, 13}}},
        {"tavoria", F::Triangle, {RED, WHITE, RED, BLACK}, {}, {{M::Star, GOLD, {22, 50}, 11}}},
        {"umbaru", F::H, {GOLD, {20, 90, 50}}, {}, {{M::Ring, WHITE, {75, 50}, 18}}},
        {"vessalisles", F::Stripes, {{30, 90, 180}, WHITE, RED}, {}, {{M::Star, WHITE, {30, 28}, 13}}},
    };
    return flags;
}

Shape rect(float x0, float y0, float x1, float y1) {
    return box({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2});
}

// Bands across (down the flag when across is false) in their colours and weights.
void bands(Canvas& c, const FlagDesign& d, bool across, std::size_t count) {
    std::vector<float> w = d.weights;
    if (w.size() != count) w.assign(count, 1.0f);
    const float total = std::accumulate(w.begin(), w.end(), 0.0f);
    float at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float next = at + w[i] / total * (across ? HIGH : WIDE);
        // Each band runs a little under the next one, so no seam shows between them.
        const float end = i + 1 == count ? next : next + 0.6f;
        c.fill(across ? rect(0, at, WIDE, end) : rect(at, 0, end, HIGH), d.colours[i]);
        at = next;
    }
}

void field(Canvas& c, const FlagDesign& d) {
    const std::vector<Rgb>& k = d.colours;
    switch (d.field) {
        case Field::Plain:
            c.fill(rect(0, 0, WIDE, HIGH), k[0]);
            break;
        case Field::H:
            bands(c, d, true, k.size());
            break;
        case Field::V:
            bands(c, d, false, k.size());
            break;
        case Field::Cross: {
            c.fill(rect(0, 0, WIDE, HIGH), k[0]);
            const float x = 55;
            c.fill(unite(rect(x - 12, 0, x + 12, HIGH), rect(0, 38, WIDE, 62)), k[1]);
            if (k.size() > 2) c.fill(unite(rect(x - 6, 0, x + 6, HIGH), rect(0, 44, WIDE, 56)), k[2]);
            break;
        }
        case Field::Diagonal:
            c.fill(rect(0, 0, WIDE, HIGH), k[1]);
            c.fill(halfPlane({0, HIGH}, {WIDE, 0}), k[0]);
            if (k.size() > 2) c.fill(segment({-10, HIGH + 6.7f}, {WIDE + 10, -6.7f}, 20), k[2]);
            break;
        case Field::Saltire:
            c.fill(rect(0, 0, WIDE, HIGH), k[0]);
            c.fill(unite(segment({0, 0}, {WIDE, HIGH}, 16), segment({0, HIGH}, {WIDE, 0}, 16)), k[1]);
            break;
        case Field::Quarters:
            c.fill(rect(0, 0, WIDE, HIGH), k[1]);
            c.fill(unite(rect(0, 0, WIDE / 2, HIGH / 2), rect(WIDE / 2, HIGH / 2, WIDE, HIGH)), k[0]);
            break;
        case Field::Stripes:
            for (int i = 0; i < 7; ++i)
                c.fill(rect(0, HIGH * static_cast<float>(i) / 7, WIDE,
                            HIGH * static_cast<float>(i + 1) / 7 + 0.6f),
                       k[static_cast<std::size_t>(i % 2)]);
            c.fill(rect(0, 0, 60, HIGH * 4 / 7), k[2]);
            break;
        case Field::Triangle:
            bands(c, d, true, k.size() - 1);
            c.fill(polygon({{0, 0}, {58, HIGH / 2}, {0, HIGH}}), k.back());
            break;
    }
}

void mark(Canvas& c, const Emblem& e) {
    switch (e.kind) {
        case Mark::Star:
            c.fill(star(e.at, e.size, e.size * 0.4f, 5), e.colour);
            break;
        case Mark::Disc:
            c.fill(circle(e.at, e.size), e.colour);
            break;
        case Mark::Ring:
            c.fill(ring(e.at, e.size, e.size * 0.36f), e.colour);
            break;
        case Mark::Diamond:
            c.fill(polygon({e.at - V2{0, e.size}, e.at + V2{e.size * 0.7f, 0}, e.at + V2{0, e.size},
                            e.at - V2{e.size * 0.7f, 0}}),
                   e.colour);
            break;
        case Mark::Sun:
            c.fill(circle(e.at, e.size * 0.6f), e.colour);
            for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) * 30.0f * PI / 180;
                const V2 d{std::cos(a), std::sin(a)};
                c.fill(segment(e.at + d * (e.size * 0.78f), e.at + d * (e.size * 1.25f), e.size * 0.16f),
                       e.colour);
            }
            break;
        case Mark::Stars3:
            for (float dy : {-2.6f, 0.0f, 2.6f})
                c.fill(star(e.at + V2{0, dy * e.size}, e.size, e.size * 0.4f, 5), e.colour);
            break;
    }
}

}  // namespace

void writeFlags(std::vector<AssetFile>& out) {
    for (const FlagDesign& d : designs()) {
        Canvas c(PIXELS_WIDE, PIXELS_HIGH, WIDE);
        field(c, d);
        for (const Emblem& e : d.marks)
            mark(c, e);
        // A thin dark edge and a little light across the top, as on a printed card.
        const Shape whole = box({WIDE / 2, HIGH / 2}, {WIDE / 2, HIGH / 2});
        c.fill(cut(whole, grow(whole, -2.5f)), {0, 0, 0}, 0.35f);
        c.fill(rect(2.5f, 2.5f, WIDE - 2.5f, HIGH / 2), vertical({255, 255, 255}, {255, 255, 255}, 0, HIGH),
               0.1f);
        out.push_back({std::string("icons/flags/") + d.flag + ".png", c.image().png()});
    }
}

}  // namespace lookgen
