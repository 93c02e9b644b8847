#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace lookgen {

struct Rgb {
    int r, g, b;
};

// A picture being painted, on a texture of the engine so it is written as the game reads it.
class Image {
public:
    Image(int width, int height, bool alpha);

    int width() const { return texture_.width(); }
    int height() const { return texture_.height(); }
    // x right, y up from the bottom row, as the game's textures; writes outside are dropped.
    void set(int x, int y, Rgb c, int alpha = 255);
    void fill(int x0, int y0, int x1, int y1, Rgb c, int alpha = 255);
    std::string png() const;

private:
    engine::Texture2D texture_;
};

Rgb shade(Rgb c, float factor);
Rgb mix(Rgb a, Rgb b, float t);

// Upper-case 5 x 7 digits 0 to 9: row 0 is the top.
bool digitPixel(int digit, int column, int row);

// One file the generator writes, by its path under assets/.
struct AssetFile {
    std::string path;
    std::string bytes;
};

}  // namespace lookgen
