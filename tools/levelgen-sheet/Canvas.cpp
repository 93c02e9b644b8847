/*
 * Draws flat shapes and 5 x 7 text into a row-major buffer of three bytes a pixel, y counted
 * downwards, which writePng hands to stb_image_write. Shapes and text all reach the buffer through
 * set, which drops pixels outside the picture, so drawing may run over the edges. Nothing is
 * blended: a later call overwrites an earlier one, so the order of calls decides what lies on top.
 */
#include "Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

struct Glyph {
    char c;
    // Top row first: 'L' is six rows of 16 (10000, the left pixel) and then 31 (11111, the full
    // foot).
    std::uint8_t rows[7];  // 5 bits each, the leftmost pixel in bit 4
};

constexpr Glyph FONT[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'(', {2, 4, 8, 8, 8, 4, 2}},
    {')', {8, 4, 2, 2, 2, 4, 8}},        {'/', {1, 1, 2, 4, 8, 16, 16}},
};

const Glyph* glyph(char c) {
    for (const Glyph& g : FONT)
        if (g.c == c) return &g;
    // A space has no entry and ends here too, so text leaves a blank cell for it.
    return nullptr;
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
    fillRect(0, 0, width, height, background);
}

void Canvas::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Row-major, three bytes a pixel: in a picture 100 wide, (2, 1) starts at byte (100 + 2) * 3 =
    // 306.
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

// x1 and y1 are exclusive, so a rectangle with x1 <= x0 or y1 <= y0 draws nothing.
void Canvas::fillRect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x)
            set(x, y, c);
}

void Canvas::line(float x0, float y0, float x1, float y1, Rgb c) {
    // One step per pixel of the longer axis leaves no gaps. The minimum of 1 keeps a zero-length
    // line from dividing by zero below; it draws its one point. From (0, 0) to (4, 2) there are 4
    // steps and the y values round to 0, 1, 1, 2, 2.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        set(static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
            static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
    }
}

void Canvas::disc(float cx, float cy, float radius, Rgb fill, Rgb outline) {
    const int r = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            const float d = std::sqrt(static_cast<float>(x * x + y * y));
            const int px = static_cast<int>(std::lround(cx)) + x;
            const int py = static_cast<int>(std::lround(cy)) + y;
            // The outline is the outermost pixel of the radius, not an addition to it: radius 3
            // fills up to distance 2 and outlines from there to 3.
            if (d <= radius - 1) {
                set(px, py, fill);
            } else if (d <= radius) {
                set(px, py, outline);
            }
        }
    }
}

void Canvas::text(int x, int y, std::string_view s, Rgb c, int scale) {
    for (char ch : s) {
        // The cast to unsigned char matters because toupper is undefined for negative values other
        // than EOF.
        if (const Glyph* g = glyph(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))))) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row] & (1 << (4 - col)))
                        fillRect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                 y + (row + 1) * scale, c);
        }
        // Five columns and one of space, also for characters without a glyph: 12 pixels at scale
        // 2.
        x += 6 * scale;
    }
}

bool Canvas::writePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}
