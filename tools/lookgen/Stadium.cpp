/*
 * Draws the pitch and crowd textures texel by texel and describes the materials that show them,
 * adding each result to the caller's list as a path and its bytes. The random sources get fixed
 * seeds, so the pictures repeat from run to run. A texture's path is written with its extension in
 * the list and without it in the material, and the two must otherwise agree.
 */
#include "Stadium.h"

#include <cmath>
#include <string>

#include "Materials.h"
#include "engine/math/Random.h"

namespace lookgen {
namespace {

constexpr int GROUND_SIZE = 128;
// The pitch plane is 140 x 240 m; a texture holds two mown bands of 5.5 m each way.
constexpr float GROUND_TILES_X = 140.0f / 11.0f;
// About 12.73 repeats across and 21.82 along, so the pattern is cut off part way through a tile at
// the far edges.
constexpr float GROUND_TILES_Z = 240.0f / 11.0f;

// Four people share 32 pixels, 8 each; person() and the step between places in crowd() rely on
// that 8.
constexpr int CROWD_TILE_W = 32;
constexpr int CROWD_TILE_H = 16;
constexpr int PEOPLE_PER_TILE = 4;
constexpr float PI = 3.14159265f;

// Whether a texel lies in the lighter band of ground n's mowing pattern.
bool lighterBand(int n, float u, float v) {
    // The texture repeats, so a pattern must meet itself at the borders. The diagonals do:
    // crossing a border changes u + v by 1, which fmod removes. For u 0.75 and v 0.5 the sum 1.25
    // becomes 0.25, the darker band.
    switch (n) {
        case 1:  // bands across the pitch
            return v >= 0.5f;
        case 2:  // a chequer
            return (u >= 0.5f) != (v >= 0.5f);
        case 3:  // bands along it
            return u >= 0.5f;
        default:  // diagonals
            return std::fmod(u + v, 1.0f) >= 0.5f;
    }
}

Image ground(int n, float light, Rgb grass) {
    // The seed depends on the ground alone, so its three shades share one grain and differ only in
    // light and colour.
    engine::RandomSource noise(static_cast<std::uint64_t>(300 + n));
    Image img(GROUND_SIZE, GROUND_SIZE, false);
    for (int y = 0; y < GROUND_SIZE; ++y) {
        for (int x = 0; x < GROUND_SIZE; ++x) {
            // Sampled at texel centres: column 63 gives 0.496 and column 64 gives 0.504, so each
            // band gets exactly 64 texels.
            float u = (static_cast<float>(x) + 0.5f) / GROUND_SIZE,
                  v = (static_cast<float>(y) + 0.5f) / GROUND_SIZE;
            float band = lighterBand(n, u, v) ? 1.1f : 0.92f;
            img.set(x, y, shade(grass, band * light * (0.93f + 0.14f * noise.value())));
        }
    }
    return img;
}

// One person of the crowd at the left edge x0 of his place, lifted by lift pixels, arms up or not.
void person(Image& img, int x0, int lift, Rgb shirt, Rgb skin, bool armsUp, Rgb scarf, bool waving) {
    // Here y counts upward from the feet, so a larger lift raises the whole figure.
    img.fill(x0 + 1, 1 + lift, x0 + 7, 8 + lift, shirt);  // body
    img.fill(x0 + 2, 8 + lift, x0 + 6, 12 + lift, skin);  // head
    if (armsUp) {
        img.fill(x0, 8 + lift, x0 + 1, 14 + lift, skin);
        img.fill(x0 + 7, 8 + lift, x0 + 8, 14 + lift, skin);
        // The scarf spans the full place from hand to hand, and is drawn only with the arms up.
        if (waving) img.fill(x0, 13 + lift, x0 + 8, 15 + lift, scarf);
    }
}

Image crowd(bool goal) {
    engine::RandomSource people(goal ? 71 : 70);
    const Rgb shirts[] = {{200, 30, 40},  {240, 240, 240}, {30, 60, 150},
                          {250, 210, 40}, {40, 40, 45},    {40, 140, 60}};
    const Rgb skins[] = {{230, 190, 160}, {200, 150, 115}, {150, 100, 70}, {100, 65, 45}};
    Rgb shirt[PEOPLE_PER_TILE], skin[PEOPLE_PER_TILE];
    float phase[PEOPLE_PER_TILE];
    // Looks and phase are drawn once, before the frames, so a person stays the same through the
    // whole strip.
    for (int i = 0; i < PEOPLE_PER_TILE; ++i) {
        shirt[i] = shirts[people.range(0, 6)];
        skin[i] = skins[people.range(0, 4)];
        phase[i] = people.value();
    }
    // The frames lie side by side: 32 of 32 pixels make a strip 1024 wide and 16 high.
    Image img(CROWD_TILE_W * CROWD_FRAMES, CROWD_TILE_H, true);
    for (int f = 0; f < CROWD_FRAMES; ++f) {
        const int left = f * CROWD_TILE_W;
        img.fill(left, 0, left + CROWD_TILE_W, CROWD_TILE_H, {45, 45, 55});  // the seats behind
        for (int i = 0; i < PEOPLE_PER_TILE; ++i) {
            // One full turn over the strip, so the last frame leads back into the first without a
            // jump; the phase keeps neighbours out of step.
            float t = 2.0f * PI * (static_cast<float>(f) / CROWD_FRAMES + phase[i]);
            // After a goal people jump twice a loop, by 0 to 2 pixels; otherwise they bob once, by
            // 0 or 1.
            int lift = goal ? static_cast<int>(std::lround(1.0f + std::sin(2.0f * t)))
                            : static_cast<int>(std::lround(0.5f + 0.5f * std::sin(t)));
            // Arms are up for about 70 percent of the goal loop, but only about 13 percent of the
            // normal one.
            bool armsUp = goal ? std::sin(2.0f * t) > -0.6f : std::sin(t) > 0.92f;
            // The whole-number division changes the scarf's colour every eight frames.
            person(img, left + i * 8, lift, shirt[i], skin[i], armsUp, shirts[(i + f / 8) % 6], goal);
        }
    }
    return img;
}

}  // namespace

void writeGrounds(std::vector<AssetFile>& out) {
    const Rgb grass{52, 128, 46};
    struct Shade {
        const char* suffix;
        float light;
        Rgb grass;
    };
    const Shade shades[] = {{"", 1.0f, grass}, {"Big", 1.12f, grass}, {"Cele", 1.08f, {70, 140, 40}}};
    for (int n = 1; n <= GROUNDS; ++n) {
        for (const Shade& s : shades) {
            const std::string tex = std::string("grounds/Tex/ground") + s.suffix + std::to_string(n);
            out.push_back({tex + ".png", ground(n, s.light, s.grass).png()});
            MaterialText m("Lit");
            m.color("_Color", {1, 1, 1, 1});
            m.texture("_MainTex", tex, "", "", {GROUND_TILES_X, GROUND_TILES_Z});
            out.push_back(
                {std::string("grounds/groundMat") + s.suffix + std::to_string(n) + ".xml", m.text()});
        }
    }
}

void writeCrowd(std::vector<AssetFile>& out) {
    out.push_back({"crowd/normal.png", crowd(false).png()});
    out.push_back({"crowd/goal.png", crowd(true).png()});
    MaterialText m("Flipbook");
    m.color("_Color", {1, 1, 1, 1});
    m.texture("_MainTex", "crowd/normal", "point");
    // Taken from the same constant as the strip's width, so that material and picture agree on the
    // number of frames.
    m.number("_Frame", CROWD_FRAMES);
    m.number("_FrameRate", 12);
    out.push_back({"mats/CrowdMat.xml", m.text()});
}

void writeFixedMaterials(std::vector<AssetFile>& out) {
    // The setters return a reference to this temporary, which lives until the end of the whole
    // expression, so text() can still read it.
    out.push_back({"mats/ScanLineMat.xml", MaterialText("ScanLines", true)
                                               .color("_Color", {0.02f, 0.08f, 0.04f, 1})
                                               .number("_Alpha", 0)
                                               .text()});
    out.push_back(
        {"mats/PlayerBeardMat.xml", MaterialText("Lit", true).color("_Color", {1, 1, 1, 1}).text()});
    out.push_back(
        {"mats/PlayerNumberMat.xml", MaterialText("Decal", true).color("_Color", {0, 0, 0, 1}).text()});
    out.push_back({"mats/PlayerBodyMat.xml", MaterialText("Character")
                                                 .color("_Color", {1, 1, 1, 1})
                                                 .color("_SkinColor", {0.86f, 0.66f, 0.5f, 1})
                                                 .text()});
    out.push_back({"mats/PlayerHeadMat.xml", MaterialText("Character")
                                                 .color("_Color", {0.22f, 0.14f, 0.08f, 1})
                                                 .color("_SkinColor", {0.86f, 0.66f, 0.5f, 1})
                                                 .texture("_MainTex", "head/1", "point", "")
                                                 .text()});
    out.push_back({"mats/PlayerShoesMat.xml", MaterialText("Lit").color("_Color", {1, 1, 1, 1}).text()});
}

}  // namespace lookgen
