/*
 * Paints pixels and rectangles into an engine texture and encodes it as PNG, with the colour
 * arithmetic and the digit shapes that painting needs. Writes to the texture go through set(),
 * which limits the channels to a byte, so callers may pass colours that have overshot.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace lookgen {

Image::Image(int width, int height, bool alpha)
    : texture_(width, height, alpha ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24) {}

void Image::set(int x, int y, Rgb c, int alpha) {
    // Limits before narrowing, as a plain cast would turn 256 into 0.
    auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    texture_.setPixel32(x, y, {byte(c.r), byte(c.g), byte(c.b), byte(alpha)});
}

// x1 and y1 are left out, so neighbouring rectangles can share an edge value, and a reversed or
// empty range paints nothing.
void Image::fill(int x0, int y0, int x1, int y1, Rgb c, int alpha) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            set(x, y, c, alpha);
}

std::string Image::png() const {
    std::vector<std::uint8_t> bytes = texture_.encodeToPNG();
    // The string carries raw bytes, zeros included, so use its size, not a terminator.
    return {bytes.begin(), bytes.end()};
}

Rgb shade(Rgb c, float f) {
    auto s = [f](int v) {
        // A factor above 1 brightens until the channel is full: 200 at 1.5 gives 255.
        return static_cast<int>(std::lround(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f)));
    };
    return {s(c.r), s(c.g), s(c.b)};
}

Rgb mix(Rgb a, Rgb b, float t) {
    auto m = [t](int x, int y) {
        // Not limited: t outside 0 to 1 runs past the two colours.
        return static_cast<int>(std::lround(static_cast<float>(x) + (static_cast<float>(y - x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

bool digitPixel(int digit, int column, int row) {
    static const char* const glyphs[10][7] = {
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
        {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
        {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
        {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
        {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
        {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
        {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
    };
    // Positions off the grid count as unlit.
    if (digit < 0 || digit > 9 || column < 0 || column > 4 || row < 0 || row > 6) return false;
    return glyphs[digit][row][column] == '1';
}

}  // namespace lookgen
