#include "Boards.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Materials.h"

namespace lookgen {
namespace {

// A texture is one panel of text, half a board wide (5 m, as the kick scene's board face shows it) and a
// board high (0.9 m) in each half, in square texels. Its text stands once in the middle, with ground all
// round: the face shows the texture clamped at its edges, so wherever a board's start puts the text, the
// text stands whole on that board with ground between it and the next board's.
constexpr int WIDTH = 320;
constexpr int HALF = 58;  // rows of each half
constexpr int PIXEL = 3;  // a font dot in texels
constexpr int ADVANCE = 6 * PIXEL;
constexpr int BLUR = 4;               // box radius in texels
constexpr int MARGIN = 2 * 2 * BLUR;  // ground at each side: the blurred half's edge columns stay ground

// Texels from the first letter's left to the last letter's right.
constexpr int textWidth(std::string_view text) {
    return static_cast<int>(text.size()) * ADVANCE - PIXEL;
}

// Upper-case 5 x 7 letters: row 0 is the top.
bool letterPixel(char c, int column, int row) {
    static const char* const glyphs[26][7] = {
        {"01110", "10001", "10001", "11111", "10001", "10001", "10001"},  // A
        {"11110", "10001", "10001", "11110", "10001", "10001", "11110"},  // B
        {"01110", "10001", "10000", "10000", "10000", "10001", "01110"},  // C
        {"11110", "10001", "10001", "10001", "10001", "10001", "11110"},  // D
        {"11111", "10000", "10000", "11110", "10000", "10000", "11111"},  // E
        {"11111", "10000", "10000", "11110", "10000", "10000", "10000"},  // F
        {"01110", "10001", "10000", "10111", "10001", "10001", "01111"},  // G
        {"10001", "10001", "10001", "11111", "10001", "10001", "10001"},  // H
        {"01110", "00100", "00100", "00100", "00100", "00100", "01110"},  // I
        {"00111", "00010", "00010", "00010", "00010", "10010", "01100"},  // J
        {"10001", "10010", "10100", "11000", "10100", "10010", "10001"},  // K
        {"10000", "10000", "10000", "10000", "10000", "10000", "11111"},  // L
        {"10001", "11011", "10101", "10101", "10001", "10001", "10001"},  // M
        {"10001", "11001", "10101", "10011", "10001", "10001", "10001"},  // N
        {"01110", "10001", "10001", "10001", "10001", "10001", "01110"},  // O
        {"11110", "10001", "10001", "11110", "10000", "10000", "10000"},  // P
        {"01110", "10001", "10001", "10001", "10101", "10010", "01101"},  // Q
        {"11110", "10001", "10001", "11110", "10100", "10010", "10001"},  // R
        {"01111", "10000", "10000", "01110", "00001", "00001", "11110"},  // S
        {"11111", "00100", "00100", "00100", "00100", "00100", "00100"},  // T
        {"10001", "10001", "10001", "10001", "10001", "10001", "01110"},  // U
        {"10001", "10001", "10001", "10001", "10001", "01010", "00100"},  // V
        {"10001", "10001", "10001", "10101", "10101", "10101", "01010"},  // W
        {"10001", "10001", "01010", "00100", "01010", "10001", "10001"},  // X
        {"10001", "10001", "01010", "00100", "00100", "00100", "00100"},  // Y
        {"11111", "00001", "00010", "00100", "01000", "10000", "11111"},  // Z
    };
    if (column < 0 || column > 4 || row < 0 || row > 6) return false;
    if (c >= '0' && c <= '9') return digitPixel(c - '0', column, row);
    if (c < 'A' || c > 'Z') return false;
    return glyphs[c - 'A'][row][column] == '1';
}

// The index of texel (x, y) of one half.
std::size_t at(int x, int y) {
    return static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x);
}

struct Board {
    std::string_view text;
    Rgb ground, ink;
};

constexpr std::array<Board, BOARDS> TABLE = {{
    {"STRIKER CAREER", {20, 40, 110}, {255, 255, 255}},
    {"KICK COLA", {190, 20, 30}, {255, 230, 60}},
    {"GOAL BANK 24", {15, 90, 45}, {240, 240, 240}},
}};

constexpr bool allFit() {
    for (const Board& b : TABLE)
        if (textWidth(b.text) > WIDTH - 2 * MARGIN) return false;
    return true;
}
static_assert(allFit(), "a board's text is wider than its panel");

// The text's dots once, in the middle: 1 on ink, 0 on ground.
std::vector<float> inkMask(std::string_view text) {
    std::vector<float> mask(static_cast<std::size_t>(WIDTH * HALF), 0.0f);
    const int top = (HALF + 7 * PIXEL) / 2;  // first row of the glyphs, counted from the bottom
    const int left = (WIDTH - textWidth(text)) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x0 = left + static_cast<int>(i) * ADVANCE;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (!letterPixel(text[i], col, row)) continue;
                for (int dy = 0; dy < PIXEL; ++dy)
                    for (int dx = 0; dx < PIXEL; ++dx)
                        mask[at(x0 + col * PIXEL + dx, top - 1 - (row * PIXEL + dy))] = 1.0f;
            }
    }
    return mask;
}

// A box blur, clamped at the half's edges, twice for a softer fall-off.
std::vector<float> blurred(std::vector<float> m) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<float> h(m.size());
        for (int y = 0; y < HALF; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                float sum = 0;
                for (int d = -BLUR; d <= BLUR; ++d)
                    sum += m[at(std::clamp(x + d, 0, WIDTH - 1), y)];
                h[at(x, y)] = sum / (2 * BLUR + 1);
            }
        for (int y = 0; y < HALF; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                float sum = 0;
                for (int d = -BLUR; d <= BLUR; ++d)
                    sum += h[at(x, std::clamp(y + d, 0, HALF - 1))];
                m[at(x, y)] = sum / (2 * BLUR + 1);
            }
    }
    return m;
}

Image board(const Board& b) {
    const std::vector<float> sharp = inkMask(b.text);
    const std::vector<float> soft = blurred(sharp);
    Image img(WIDTH, 2 * HALF, false);
    for (int y = 0; y < HALF; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const auto i = at(x, y);
            img.set(x, y, mix(b.ground, b.ink, sharp[i]));
            img.set(x, y + HALF, mix(b.ground, b.ink, soft[i]));
        }
    return img;
}

}  // namespace

void writeBoards(std::vector<AssetFile>& out) {
    for (int n = 1; n <= BOARDS; ++n) {
        const std::string tex = "boards/board" + std::to_string(n);
        out.push_back({tex + ".png", board(TABLE[static_cast<std::size_t>(n - 1)]).png()});
        // Half the texture's height: the offset's v of 0 or 0.5 picks the half.
        out.push_back(
            {"mats/Board" + std::to_string(n) + ".xml", MaterialText("Unlit")
                                                            .color("_Color", {1, 1, 1, 1})
                                                            .texture("_MainTex", tex, "", "clamp", {1, 0.5f})
                                                            .text()});
    }
}

}  // namespace lookgen
