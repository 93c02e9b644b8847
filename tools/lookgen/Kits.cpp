/*
 * Turns a kit's colours and pattern into its body, arm and leg textures, their materials and a
 * small picture for menus. paint() walks a rectangle of an image and asks a function for the
 * colour at each pixel, and second() answers whether the pattern's second colour applies there.
 * Body, sleeves and icon share second(), so changing a pattern changes all three. Trim is tested
 * before the pattern, so collars, cuffs and hems stay whole.
 */
#include "Kits.h"

#include <cmath>

#include "Materials.h"
#include "content/KitLayout.h"

namespace lookgen {
namespace {

constexpr Rgb WHITE{250, 250, 250};
constexpr Rgb BLACK{25, 25, 28};
constexpr Rgb NAVY{28, 38, 84};

// Whether the pattern's second colour covers (u, v) of the shirt: u round the torso, v up its height.
bool second(Pattern p, float u, float v) {
    // For example u = 0.125 and u = 0.625 both give 0.5, the middle of the front and of the back.
    // Patterns that test front < 1 therefore appear on both and leave the sides bare.
    const float front = std::fmod(u, 0.5f) / 0.25f;  // 0..2 over the front and a side, again at the back
    switch (p) {
        case Pattern::Plain:
        case Pattern::Sleeves:
            return false;
        case Pattern::Stripes:
            // Sixteen bands round the torso, the odd ones in the second colour: u = 0.07 falls in
            // band 1. The even number lets the colours still alternate where u wraps from 1 to 0.
            return static_cast<int>(u * 16.0f) % 2 == 1;
        case Pattern::Pinstripes:
            // One slot in eight of 128, so sixteen thin lines.
            return static_cast<int>(u * 128.0f) % 8 == 0;
        case Pattern::Hoops:
            // Six bands up the height, starting at the bottom with the shirt's own colour.
            return static_cast<int>(v * 6.0f) % 2 == 1;
        case Pattern::Halves:
            // The colours meet at the middle of the front, 0.125, and of the back, 0.625.
            return u >= 0.125f && u < 0.625f;
        case Pattern::Quarters:
            // The comparison swaps the two halves above mid-height, so quarters that touch only at
            // a corner share a colour.
            return (u >= 0.125f && u < 0.625f) != (v >= 0.5f);
        case Pattern::Sash:
            // The band's middle falls from the top at front = 0 to the bottom at front = 1,
            // passing (0.25, 0.75), and reaches 0.18 above and below.
            return front < 1.0f && std::fabs(front - (1.0f - v)) < 0.18f;
        case Pattern::Chevron:
            // A V with its point at v = 0.55 in the middle, rising to 0.85 at both edges, and 0.08
            // thick either way.
            return front < 1.0f && std::fabs(v - (0.55f + 0.6f * std::fabs(front - 0.5f))) < 0.08f;
    }
    return false;
}

void whiteCorner(Image& img) {
    // The texture functions call this after their other painting, so the corner stays white
    // whatever the kit's colours put there.
    img.fill(0, 0, KitLayout::WHITE_PIXELS, KitLayout::WHITE_PIXELS, {255, 255, 255});
}

// Paints rect r of the image (in 0..1) with paint(u, v), u and v across r.
template <class Paint>
void paint(Image& img, const engine::Rect& r, Paint&& colour) {
    // The far edges are left out. A rectangle under a pixel wide can come out empty, and then the
    // loops never reach the divisions below.
    const int x0 = static_cast<int>(r.x * static_cast<float>(img.width()));
    const int x1 = static_cast<int>(r.xMax() * static_cast<float>(img.width()));
    const int y0 = static_cast<int>(r.y * static_cast<float>(img.height()));
    const int y1 = static_cast<int>(r.yMax() * static_cast<float>(img.height()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Samples the pixel's centre, so u and v stay strictly between 0 and 1. Four pixels
            // across give 0.125, 0.375, 0.625 and 0.875.
            float u = (static_cast<float>(x - x0) + 0.5f) / static_cast<float>(x1 - x0);
            float v = (static_cast<float>(y - y0) + 0.5f) / static_cast<float>(y1 - y0);
            img.set(x, y, colour(u, v));
        }
    }
}

Image body(const KitDesign& k) {
    Image img(KitLayout::BODY_SIZE, KitLayout::BODY_SIZE, false);
    paint(img, KitLayout::SHIRT, [&](float u, float v) {
        if (v > 0.93f) return k.trim;  // the collar
        return second(k.pattern, u, v) ? k.second : k.shirt;
    });
    paint(img, KitLayout::SHORTS, [&](float u, float v) {
        // 0.375 is the middle of the side, between 0.25 and 0.5, and the remainder repeats the
        // stripe at 0.875.
        bool sideStripe = std::fabs(std::fmod(u, 0.5f) - 0.375f) < 0.02f;  // down each side
        if (v > 0.9f || sideStripe) return k.trim;
        return k.shorts;
    });
    whiteCorner(img);
    return img;
}

Image arm(const KitDesign& k) {
    Image img(KitLayout::ARM_SIZE, KitLayout::ARM_SIZE, false);
    // Gives the pixels outside the sleeve's rectangle a kit colour too.
    img.fill(0, 0, img.width(), img.height(), k.shirt);
    paint(img, KitLayout::SLEEVE, [&](float u, float v) {
        if (v < 0.12f) return k.trim;  // the cuff
        // Must be handled here, since second() answers false for this pattern to keep the torso
        // plain.
        if (k.pattern == Pattern::Sleeves) return k.second;
        // u and v now run across the sleeve, not the torso, so a sleeve gets its own full set of
        // sixteen stripes, or six hoops.
        if (k.pattern == Pattern::Stripes || k.pattern == Pattern::Pinstripes)
            return second(k.pattern, u, v) ? k.second : k.shirt;
        if (k.pattern == Pattern::Hoops) return second(k.pattern, u, v) ? k.second : k.shirt;
        // Halves, quarters, sash and chevron depend on a place on the torso, so their sleeves stay
        // in the shirt's colour.
        return k.shirt;
    });
    whiteCorner(img);
    return img;
}

Image leg(const KitDesign& k) {
    Image img(KitLayout::LEG_WIDTH, KitLayout::LEG_HEIGHT, false);
    img.fill(0, 0, img.width(), img.height(), k.socks);
    paint(img, KitLayout::LEG_SHORTS, [&](float u, float v) {
        // The stripe is centred at 0.75 and covers u from 0.71 to 0.79.
        if (v < 0.15f || std::fabs(u - 0.75f) < 0.04f) return k.trim;  // the hem and the outer stripe
        return k.shorts;
    });
    paint(img, KitLayout::SOCK, [&](float, float v) {
        // Two bands near the top, 0.06 and 0.04 high with a gap of 0.04 between them.
        bool band = (v > 0.82f && v < 0.88f) || (v > 0.92f && v < 0.96f);
        return band ? k.trim : k.socks;
    });
    whiteCorner(img);
    return img;
}

}  // namespace

const std::vector<KitDesign>& kitDesigns() {
    using P = Pattern;
    // Built on the first call and shared afterwards, so references into the list stay valid for
    // the rest of the run.
    static const std::vector<KitDesign> kits = {
        // Reds, clarets and pinks.
        {"1", {150, 20, 35}, {150, 20, 35}, P::Plain, WHITE, {150, 20, 35}, WHITE},
        {"8", {240, 150, 170}, WHITE, P::Pinstripes, {70, 30, 45}, {240, 150, 170}, {70, 30, 45}},
        {"15", {100, 20, 35}, {100, 20, 35}, P::Plain, {100, 20, 35}, {215, 175, 60}, {215, 175, 60}},
        {"16", {200, 25, 30}, WHITE, P::Sleeves, WHITE, {200, 25, 30}, WHITE},
        {"17", {170, 20, 25}, BLACK, P::Stripes, BLACK, {170, 20, 25}, BLACK},
        {"20", {210, 30, 40}, WHITE, P::Stripes, WHITE, {210, 30, 40}, BLACK},
        {"22", {235, 90, 70}, {250, 205, 195}, P::Halves, WHITE, {235, 90, 70}, {120, 30, 30}},
        {"25", {110, 25, 50}, {150, 200, 235}, P::Sleeves, WHITE, {110, 25, 50}, {150, 200, 235}},
        {"26", {200, 30, 40}, WHITE, P::Hoops, WHITE, {200, 30, 40}, BLACK},
        {"27", {235, 120, 150}, {235, 120, 150}, P::Plain, BLACK, {235, 120, 150}, BLACK},
        {"30", {90, 15, 30}, {210, 170, 60}, P::Sash, {90, 15, 30}, {90, 15, 30}, {210, 170, 60}},
        // Blues.
        {"2", {120, 180, 235}, {120, 180, 235}, P::Plain, NAVY, {120, 180, 235}, NAVY},
        {"11", {140, 195, 240}, WHITE, P::Stripes, WHITE, {140, 195, 240}, NAVY},
        {"12", {60, 110, 200}, {240, 240, 250}, P::Hoops, NAVY, {60, 110, 200}, WHITE},
        {"28", {170, 215, 240}, {80, 130, 200}, P::Quarters, WHITE, {170, 215, 240}, {80, 130, 200}},
        {"101", {190, 225, 245}, {150, 160, 175}, P::Chevron, NAVY, {190, 225, 245}, {150, 160, 175}},
        {"102", {90, 160, 230}, {230, 200, 90}, P::Pinstripes, WHITE, {90, 160, 230}, {230, 200, 90}},
        // Whites and silver.
        {"3", {245, 245, 245}, {245, 245, 245}, P::Plain, BLACK, WHITE, BLACK},
        {"9", {200, 205, 210}, NAVY, P::Sash, NAVY, {200, 205, 210}, NAVY},
        {"14", {245, 245, 245}, NAVY, P::Pinstripes, NAVY, WHITE, NAVY},
        {"24", {240, 236, 220}, {240, 236, 220}, P::Plain, {240, 236, 220}, {240, 236, 220}, {40, 110, 60}},
        // Yellows, golds, ambers and oranges.
        {"4", {250, 215, 30}, {250, 215, 30}, P::Plain, {30, 110, 50}, {250, 215, 30}, {30, 110, 50}},
        {"19", {215, 170, 40}, BLACK, P::Pinstripes, BLACK, {215, 170, 40}, BLACK},
        {"5", BLACK, {245, 170, 20}, P::Stripes, BLACK, BLACK, {245, 170, 20}},
        {"18", {245, 130, 30}, {245, 130, 30}, P::Plain, WHITE, {245, 130, 30}, BLACK},
        {"7", {190, 200, 60}, {240, 160, 40}, P::Halves, {60, 70, 30}, {190, 200, 60}, {60, 70, 30}},
        // Greens.
        {"10", {40, 140, 60}, {40, 140, 60}, P::Plain, WHITE, {40, 140, 60}, WHITE},
        {"23", {170, 220, 80}, {40, 140, 60}, P::Hoops, {40, 140, 60}, {170, 220, 80}, {40, 140, 60}},
        // Purples.
        {"6", {110, 50, 150}, {110, 50, 150}, P::Plain, {110, 50, 150}, {110, 50, 150}, WHITE},
        {"21", {150, 100, 200}, WHITE, P::Stripes, {150, 100, 200}, {150, 100, 200}, WHITE},
        // Teals, with nothing to clash.
        {"13", {20, 140, 140}, {240, 240, 240}, P::Chevron, {240, 240, 240}, {20, 140, 140}, {240, 240, 240}},
        {"29", {60, 200, 200}, BLACK, P::Quarters, BLACK, {60, 200, 200}, BLACK},
        // Training bibs and the keepers.
        {"1001", {250, 120, 20}, {250, 120, 20}, P::Plain, BLACK, BLACK, {250, 200, 150}},
        {"1002", {150, 230, 50}, {150, 230, 50}, P::Plain, NAVY, NAVY, {220, 250, 190}},
        {"keeper", {90, 230, 90}, BLACK, P::Chevron, BLACK, {90, 230, 90}, BLACK},
    };
    return kits;
}

void writeKitIcon(const KitDesign& kit, std::vector<AssetFile>& out) {
    // Only ids made of digits get an icon: "1001" passes, while "keeper" and an empty id are
    // skipped. writeKit has no such test.
    if (kit.id.empty() || kit.id.find_first_not_of("0123456789") != std::string::npos) return;
    constexpr int size = 64;
    Image img(size, size, true);
    // Starts fully transparent, so what the shirt, sleeves and shorts leave uncovered stays
    // see-through.
    img.fill(0, 0, size, size, {0, 0, 0}, 0);
    // A shirt over shorts, seen from the front: the pattern across the front half of the shirt.
    const engine::Rect shirt{0.22f, 0.34f, 0.56f, 0.56f};
    paint(img, shirt, [&](float u, float v) {
        if (v > 0.92f && std::fabs(u - 0.5f) < 0.18f) return kit.trim;
        return second(kit.pattern, 0.125f + u * 0.25f, v) ? kit.second : kit.shirt;
    });
    const bool sleeves = kit.pattern == Pattern::Sleeves;
    // The sleeves touch the shirt's sides: 0.06 + 0.16 is its left edge at 0.22, and 0.78 its
    // right edge. Only the Sleeves pattern recolours them.
    for (float x : {0.06f, 0.78f})
        paint(img, {x, 0.62f, 0.16f, 0.26f}, [&](float, float) { return sleeves ? kit.second : kit.shirt; });
    // The shorts end at 0.1 + 0.24 = 0.34, where the shirt begins, and their top 15 percent is the
    // waistband.
    paint(img, {0.26f, 0.1f, 0.48f, 0.24f},
          [&](float, float v) { return v > 0.85f ? kit.trim : kit.shorts; });
    out.push_back({"kitIcons/" + kit.id + ".png", img.png()});
}

void writeKit(const KitDesign& kit, std::vector<AssetFile>& out) {
    const std::string tex = "kits/Tex/" + kit.id + "/";
    const std::string mats = "kits/Mats/" + kit.id + "/";
    const std::pair<const char*, Image> parts[] = {{"body", body(kit)}, {"arm", arm(kit)}, {"leg", leg(kit)}};
    for (const auto& [part, image] : parts) {
        out.push_back({tex + part + ".png", image.png()});
        MaterialText m("Character");
        m.color("_Color", {1, 1, 1, 1});
        m.color("_SkinColor", {0.86f, 0.66f, 0.5f, 1});  // until a body's own skin is set
        // Names the texture by the path used above but without ".png", so the two must change
        // together. Point sampling keeps pattern edges hard, and clamping stops the opposite edge
        // from bleeding in.
        m.texture("_MainTex", tex + part, "point", "clamp");
        out.push_back({mats + part + ".xml", m.text()});
    }
}

}  // namespace lookgen
