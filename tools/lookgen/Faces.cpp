#include "Faces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Random.h"

namespace lookgen {
namespace {

constexpr int NUMBER_SIZE = 128;
constexpr int DIGIT_SCALE = 9;
constexpr int HEAD_SIZE = 64;
constexpr float PI = 3.14159265f;

// A head texture wraps the head: u round it from its right side through the face (u = 0.25) to the back
// (0.75), v from the chin up. a is the angle from the middle of the face, y the height (0 chin, 1 crown).
struct HeadPoint {
    float a;
    float y;
};

HeadPoint headPoint(int x, int yPixel) {
    float u = (static_cast<float>(x) + 0.5f) / HEAD_SIZE;
    float v = (static_cast<float>(yPixel) + 0.5f) / HEAD_SIZE;
    float a = (u - 0.25f) * 2.0f * PI;
    if (a > PI) a -= 2.0f * PI;
    return {a, v};
}

// How far back from the face a point is: 0 on the face, 1 at the back.
float backness(float a) {
    return std::fabs(a) / PI;
}

bool hair(int style, HeadPoint p, float noise) {
    const float back = backness(p.a);
    const float side = std::fabs(std::sin(p.a));  // 1 over the ears
    // The usual hairline: high over the face, lower over the ears, lowest behind.
    const float line = 0.74f - 0.12f * back - 0.06f * side;
    switch (style) {
        case 0:  // cropped close
            return p.y > line + 0.04f && noise > 0.25f;
        case 1:  // short
            return p.y > line;
        case 2:  // side parting, swept over to the left
            return p.y > line - (p.a > 0 && back < 0.3f ? 0.05f : 0.0f);
        case 3:  // long, to the shoulders behind
            return p.y > line - 0.3f * back * back - 0.05f;
        case 4:  // a crest over the top
            return p.y > 0.7f && std::fabs(std::cos(p.a)) > 0.9f;
        case 5:  // bald
            return false;
        case 6:  // big and round
            return p.y > line - 0.06f - 0.08f * side;
        case 7:  // parted in the middle, curtains over the temples
            return p.y > line - 0.07f * std::fabs(std::sin(2.0f * p.a)) && std::fabs(p.a) > 0.04f;
        case 8:  // a fringe low over the forehead
            return p.y > line - (back < 0.25f ? 0.07f : 0.0f);
        case 9:  // tied back in a bun
            return p.y > line || (back > 0.85f && p.y > 0.45f && p.y < 0.62f);
        case 10:  // shaved at the sides, long on top
            return p.y > line + 0.02f && (p.y > 0.86f || std::fabs(std::cos(p.a)) > 0.55f);
    }
    return false;
}

// The face drawn in shades that the skin colour multiplies: eyes, brows, nose and mouth; white elsewhere.
lookgen::Rgb face(HeadPoint p) {
    const float eyeA = 0.33f, eyeY = 0.56f;
    for (float s : {-1.0f, 1.0f}) {
        float dx = (p.a - s * eyeA) / 0.09f, dy = (p.y - eyeY) / 0.035f;
        if (dx * dx + dy * dy < 1.0f) return {40, 32, 30};
        if (std::fabs(p.a - s * eyeA) < 0.12f && std::fabs(p.y - (eyeY + 0.07f)) < 0.012f)
            return {90, 70, 60};
    }
    if (std::fabs(p.a) < 0.05f && p.y > 0.44f && p.y < 0.53f) return {215, 200, 195};
    if (std::fabs(p.a) < 0.2f && std::fabs(p.y - 0.36f) < 0.02f) return {150, 85, 80};
    if (std::fabs(std::fabs(p.a) - PI / 2) < 0.18f && std::fabs(p.y - 0.52f) < 0.08f)
        return {225, 215, 210};  // ears
    return {255, 255, 255};
}

bool beard(int style, HeadPoint p, float noise) {
    const float a = std::fabs(p.a);
    const bool jaw = a < 1.5f && p.y < 0.42f - 0.1f * (a / 1.5f) && p.y > 0.12f;
    const bool chin = a < 0.32f && p.y < 0.33f && p.y > 0.12f;
    const bool moustache = a < 0.3f && p.y > 0.385f && p.y < 0.43f;
    const bool cheeks = a > 0.6f && a < 1.5f && p.y > 0.2f && p.y < 0.5f;
    switch (style) {
        case 1:  // stubble
            return jaw && noise > 0.55f;
        case 2:  // full beard
            return jaw || moustache;
        case 3:  // goatee
            return chin || moustache;
        case 4:  // moustache
            return moustache;
        case 5:  // chin strap
            return jaw && p.y < 0.22f;
        case 6:  // side whiskers
            return cheeks;
        case 7:  // chin tuft
            return chin && a < 0.18f;
        case 8:  // a short boxed beard
            return (jaw && a < 1.1f) || moustache;
        case 9:  // long full beard, below the chin
            return (a < 1.5f && p.y < 0.44f) || moustache;
        case 10:  // stubble with a moustache
            return (jaw && noise > 0.55f) || moustache;
        case 11:  // horseshoe moustache
            return moustache || (a > 0.22f && a < 0.34f && p.y > 0.2f && p.y < 0.43f);
        case 12:  // whiskers joined to a moustache
            return cheeks || moustache || (a > 0.3f && a < 0.6f && std::fabs(p.y - 0.4f) < 0.03f);
        case 13:  // heavy stubble all over the jaw and cheeks
            return (jaw || cheeks) && noise > 0.35f;
    }
    return false;
}

constexpr int ICON_SIZE = 64;
constexpr Rgb ICON_SKIN{232, 184, 148};
constexpr Rgb ICON_HAIR{70, 45, 25};
constexpr Rgb ICON_BEARD{55, 38, 22};

// A head seen from the front as a ball: the point of the head texture under icon pixel (x, y), or none
// outside the head.
bool frontPoint(int x, int y, HeadPoint& p) {
    const float r = ICON_SIZE * 0.42f;
    const float nx = (static_cast<float>(x) + 0.5f - ICON_SIZE * 0.5f) / r;
    const float ny = (static_cast<float>(y) + 0.5f - ICON_SIZE * 0.5f) / r;
    if (nx * nx + ny * ny >= 1.0f) return false;
    p = {std::asin(nx / std::sqrt(std::max(1e-6f, 1.0f - ny * ny))), (ny + 1.0f) * 0.5f};
    return true;
}

Rgb skinned(Rgb shadeOfFace) {
    return {ICON_SKIN.r * shadeOfFace.r / 255, ICON_SKIN.g * shadeOfFace.g / 255,
            ICON_SKIN.b * shadeOfFace.b / 255};
}

// A face icon with one hair style or one beard painted over it.
template <class Over>
Image faceIcon(std::uint64_t seed, Rgb overColour, Over&& over) {
    engine::RandomSource noise(seed);
    Image img(ICON_SIZE, ICON_SIZE, true);
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            const float n = noise.value();
            HeadPoint p{};
            if (!frontPoint(x, y, p)) {
                img.set(x, y, {0, 0, 0}, 0);
                continue;
            }
            img.set(x, y, over(p, n) ? overColour : skinned(face(p)), 255);
        }
    }
    return img;
}

}  // namespace

void writeStyleIcons(std::vector<AssetFile>& out) {
    for (int style = 0; style < HAIR_STYLES; ++style) {
        Image img = faceIcon(3000 + static_cast<std::uint64_t>(style), ICON_HAIR,
                             [style](HeadPoint p, float n) { return hair(style, p, n); });
        out.push_back({"icons/head/" + std::to_string(style) + ".png", img.png()});
    }
    for (int style = 0; style < BEARD_STYLES; ++style) {
        Image img = faceIcon(4000 + static_cast<std::uint64_t>(style), ICON_BEARD,
                             [style](HeadPoint p, float n) { return beard(style, p, n); });
        out.push_back({"icons/beard/" + std::to_string(style) + ".png", img.png()});
    }
}

void writeNumbers(std::vector<AssetFile>& out) {
    for (int n = FIRST_NUMBER; n <= LAST_NUMBER; ++n) {
        Image img(NUMBER_SIZE, NUMBER_SIZE, true);
        const std::string digits = std::to_string(n);
        const int gap = DIGIT_SCALE;
        const int width =
            static_cast<int>(digits.size()) * 5 * DIGIT_SCALE + (static_cast<int>(digits.size()) - 1) * gap;
        const int left = (NUMBER_SIZE - width) / 2;
        const int top = (NUMBER_SIZE + 7 * DIGIT_SCALE) / 2;  // rows counted up from the bottom
        for (std::size_t d = 0; d < digits.size(); ++d) {
            const int x0 = left + static_cast<int>(d) * (5 * DIGIT_SCALE + gap);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (digitPixel(digits[d] - '0', col, row))
                        img.fill(x0 + col * DIGIT_SCALE, top - (row + 1) * DIGIT_SCALE,
                                 x0 + (col + 1) * DIGIT_SCALE, top - row * DIGIT_SCALE, {255, 255, 255});
        }
        out.push_back({"number/" + std::to_string(n) + ".png", img.png()});
    }
}

void writeHeads(std::vector<AssetFile>& out) {
    for (int style = 0; style < HAIR_STYLES; ++style) {
        engine::RandomSource noise(static_cast<std::uint64_t>(1000 + style));
        Image img(HEAD_SIZE, HEAD_SIZE, true);
        for (int y = 0; y < HEAD_SIZE; ++y) {
            for (int x = 0; x < HEAD_SIZE; ++x) {
                HeadPoint p = headPoint(x, y);
                float n = noise.value();
                if (hair(style, p, n)) {
                    int grey = 190 + static_cast<int>(n * 65.0f);  // strands the hair colour multiplies
                    img.set(x, y, {grey, grey, grey}, 255);
                } else {
                    img.set(x, y, face(p), 0);
                }
            }
        }
        out.push_back({"head/" + std::to_string(style) + ".png", img.png()});
    }
}

void writeBeards(std::vector<AssetFile>& out) {
    for (int style = 1; style < BEARD_STYLES; ++style) {
        engine::RandomSource noise(static_cast<std::uint64_t>(2000 + style));
        Image img(HEAD_SIZE, HEAD_SIZE, true);
        for (int y = 0; y < HEAD_SIZE; ++y) {
            for (int x = 0; x < HEAD_SIZE; ++x) {
                float n = noise.value();
                bool on = beard(style, headPoint(x, y), n);
                int shade = 40 + static_cast<int>(n * 30.0f);
                img.set(x, y, {shade, shade * 3 / 4, shade / 2}, on ? 235 : 0);
            }
        }
        out.push_back({"beard/" + std::to_string(style) + ".png", img.png()});
    }
}

}  // namespace lookgen
