#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class TextureFormat { RGB24, RGBA32 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An image in memory: pixel (0, 0) is the bottom-left one and rows run upwards, as on
// the screen. Pixel changes reach the GPU after apply().
class Texture2D {
public:
    static constexpr int kMaxSize = 16384;
    // Decoded images are smaller: 64 MiB of RGBA at most, and no more pixels than the format's best
    // packing could put into the file.
    static constexpr std::uint64_t kMaxDecodedPixels = std::uint64_t{4096} * 4096;

    // Sizes are clamped to 1..kMaxSize; the pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    // An image asset by path ("textures/grass" finds "textures/grass.png"); null, with
    // the path logged, when it is missing or cannot be decoded.
    static std::shared_ptr<Texture2D> load(std::string_view assetPath);
    // One white pixel: what untextured materials sample.
    static std::shared_ptr<Texture2D> white();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int channels() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }

    // A new size (clamped as in the constructor), in the same format; the pixels start transparent black.
    void reinitialize(int width, int height);

    // Coordinates outside the image wrap or clamp by wrapMode.
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;
    // Writes outside the image are ignored.
    void setPixel(int x, int y, Color color);
    void setPixel32(int x, int y, Color32 color);
    std::vector<Color32> getPixels32() const;
    // Ignored unless there is one colour per pixel.
    void setPixels32(const std::vector<Color32>& pixels);
    // Makes pixel changes visible to the renderer.
    void apply() { ++version_; }

    // Decodes a PNG (or BMP, TGA) image in place, taking its size; RGB images
    // become RGB24, the rest RGBA32. False, leaving the texture as it was, on bad data
    // and on images over the decoding caps above.
    bool loadImage(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> encodeToPNG() const;
    // Writes the PNG beside the file first and renames it over, so a failed write
    // never leaves half a picture; false when the file cannot be written.
    bool savePng(const std::string& file) const;

    // Raw bytes, rows bottom first, channels() bytes per pixel.
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& mutableData() { return data_; }

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

private:
    std::size_t offset(int x, int y) const;
    int wrap(int value, int size) const;

    int width_;
    int height_;
    TextureFormat format_;
    std::vector<std::uint8_t> data_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
