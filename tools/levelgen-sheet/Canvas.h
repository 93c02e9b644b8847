#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

// An RGB picture to draw the sheet on, written out as a PNG.
class Canvas {
public:
    Canvas(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillRect(int x0, int y0, int x1, int y1, Rgb c);
    void line(float x0, float y0, float x1, float y1, Rgb c);
    void disc(float cx, float cy, float radius, Rgb fill, Rgb outline);
    // Upper-case letters, digits, space and a few signs, 5 x 7 pixels each times scale.
    void text(int x, int y, std::string_view s, Rgb c, int scale = 2);

    bool writePng(const std::string& path) const;

private:
    void set(int x, int y, Rgb c);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};
