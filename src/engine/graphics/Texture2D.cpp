/*
 * Holds an image as packed bytes, bottom row first, and moves it between memory, image files and
 * single-pixel access. Decoding checks the header against the file's size before stb decodes any
 * pixels, then flips the rows and replaces the size, format and bytes together; encoding walks the
 * rows backwards to flip them again. The pixel setters change only the bytes, so a caller ends a
 * batch of them with apply(), which raises the version; loadImage and reinitialize do that
 * themselves. The id is taken at construction and stays through later changes of size and content.
 */
#include "engine/graphics/Texture2D.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/ResourceId.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

int clampSize(int size) {
    return std::clamp(size, 1, Texture2D::kMaxSize);
}

// The callback stb's PNG writer hands its output to; context is the vector that encodeToPNG passes
// in. It appends, so output arriving in several pieces would still join up in order.
void appendBytes(void* context, void* bytes, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* p = static_cast<const std::uint8_t*>(bytes);
    out->insert(out->end(), p, p + size);
}

bool isPng(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

// The most pixels the best packing of each format gets out of a byte: deflate's 1032 to 1 with eight
// one-bit pixels a byte for PNG, eight one-bit pixels for BMP (stb reads no packed BMP), and a run of
// 128 pixels in two bytes for TGA, the one other format built.
std::uint64_t maxPixelsPerByte(const std::vector<std::uint8_t>& bytes) {
    if (isPng(bytes)) return std::uint64_t{8} * 1032;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return 8;
    return 64;
}

// stb reads the first data chunk of a PNG into a buffer it has not made yet when that chunk is empty;
// no encoder writes one.
bool pngStartsWithEmptyData(const std::vector<std::uint8_t>& bytes) {
    if (!isPng(bytes)) return false;
    std::size_t at = 8;
    // at never exceeds the size here, so the unsigned subtraction cannot wrap. The 8 bytes needed
    // are a chunk's length and type.
    while (bytes.size() - at >= 8) {
        const std::uint8_t* c = bytes.data() + at;
        // PNG stores lengths with the highest byte first: 0, 0, 1, 2 reads as 258.
        const std::uint32_t length = std::uint32_t{c[0]} << 24 | std::uint32_t{c[1]} << 16 |
                                     std::uint32_t{c[2]} << 8 | std::uint32_t{c[3]};
        // The first data chunk decides the answer, so later ones are not looked at.
        if (std::equal(c + 4, c + 8, "IDAT")) return length == 0;
        if (length > bytes.size() - at - 8) return false;  // cut short: stb refuses it
        at += 8 + std::size_t{length} + 4;                 // type, data, CRC
        // Keeps at within the bytes for the loop's subtraction when the file ends inside a CRC.
        if (at > bytes.size()) return false;
    }
    return false;
}

// write() may take fewer bytes than asked, so this goes on from where the last call stopped. A
// return of 0 counts as failure, which keeps the loop from spinning without progress.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(clampSize(width)), height_(clampSize(height)), format_(format), id_(nextResourceId()) {
    // channels() reads format_, which the initialiser list has already set.
    data_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels(), 0);
}

void Texture2D::reinitialize(int width, int height) {
    width_ = clampSize(width);
    height_ = clampSize(height);
    data_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels(), 0);
    // The id stays the same, so the raised version is the sign that the contents changed.
    apply();
}

std::shared_ptr<Texture2D> Texture2D::load(std::string_view assetPath) {
    auto bytes = Assets::loadBytes(assetPath);
    if (!bytes) return nullptr;
    // A 1 x 1 placeholder; loadImage replaces its size, format and bytes.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->loadImage(*bytes)) {
        Log::error("cannot decode image: " + std::string(assetPath));
        return nullptr;
    }
    std::size_t slash = assetPath.rfind('/');
    texture->name = std::string(slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1));
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::white() {
    // Made on the first call and shared by all callers, so a change to its pixels or settings
    // would show wherever it is used.
    static const std::shared_ptr<Texture2D> texture = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->name = "white";
        t->setPixel32(0, 0, {255, 255, 255, 255});
        return t;
    }();
    return texture;
}

int Texture2D::wrap(int value, int size) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
    // The remainder takes the sign of value: with size 4, -1 gives -1 and becomes 3, while 5 gives
    // 1.
    int m = value % size;
    return m < 0 ? m + size : m;
}

std::size_t Texture2D::offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(channels());
}

Color32 Texture2D::getPixel32(int x, int y) const {
    const std::uint8_t* p = data_.data() + offset(wrap(x, width_), wrap(y, height_));
    return {p[0], p[1], p[2], channels() == 4 ? p[3] : std::uint8_t{255}};
}

Color Texture2D::getPixel(int x, int y) const {
    return getPixel32(x, y);
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
    // Writes do not follow wrapMode as reads do: x = -1 is dropped here but reads the last column
    // under Repeat.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = data_.data() + offset(x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (channels() == 4) p[3] = c.a;
}

void Texture2D::setPixel(int x, int y, Color color) {
    setPixel32(x, y, static_cast<Color32>(color));
}

std::vector<Color32> Texture2D::getPixels32() const {
    std::vector<Color32> out;
    out.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            out.push_back(getPixel32(x, y));
    }
    return out;
}

// Expects the order getPixels32 returns, bottom row first and left to right, and leaves apply() to
// the caller.
void Texture2D::setPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            setPixel32(x, y, pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x]);
    }
}

bool Texture2D::loadImage(const std::vector<std::uint8_t>& bytes) {
    // stb takes the length as an int, so a larger size could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    int w = 0, h = 0, n = 0;
    int len = static_cast<int>(bytes.size());
    // Reads the size and channel count without decoding the pixels, so the limits below come
    // before the large allocation.
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &n)) return false;
    if (w < 1 || h < 1 || w > kMaxSize || h > kMaxSize) return false;
    // The decoder allocates what the header claims and fills a short file with zeros, pixel by pixel:
    // a small file claiming a huge picture would take gigabytes or seconds.
    const std::uint64_t area = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    // A 100 byte TGA may claim at most 100 * 64 = 6400 pixels, so a 100 x 100 one is refused.
    if (area > kMaxDecodedPixels || area > bytes.size() * maxPixelsPerByte(bytes)) return false;
    if (pngStartsWithEmptyData(bytes)) return false;
    // Grey, grey with alpha and RGBA images all expand to four channels; only plain RGB stays at
    // three.
    int wanted = n == 3 ? 3 : 4;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), len, &w, &h, &n, wanted);
    if (!pixels) return false;
    std::size_t row = static_cast<std::size_t>(w) * static_cast<std::size_t>(wanted);
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(h));
    // With h = 3, row 0 of the texture comes from row 2 of the file.
    for (int y = 0; y < h; ++y)  // the file's first row is the top one
        std::copy_n(pixels + static_cast<std::size_t>(h - 1 - y) * row, row, flipped.data() + y * row);
    stbi_image_free(pixels);
    // The fields change only from here on, after the last failure return, so a refused image
    // leaves the texture untouched.
    width_ = w;
    height_ = h;
    format_ = wanted == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    data_ = std::move(flipped);
    apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
    std::vector<std::uint8_t> out;
    int stride = width_ * channels();
    // The PNG's first row is the top one: start at the last row and step backwards.
    const std::uint8_t* top =
        data_.data() + static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(stride);
    stbi_write_png_to_func(appendBytes, &out, width_, height_, channels(), top, -stride);
    return out;
}

bool Texture2D::savePng(const std::string& file) const {
    std::vector<std::uint8_t> png = encodeToPNG();
    // encodeToPNG reports failure by returning no bytes, since the writer's callback is then never
    // called.
    if (png.empty()) {
        Log::error("cannot encode picture for " + file);
        return false;
    }
    // In the same directory as the target, so the rename stays within one file system and replaces
    // the old file in one step.
    std::string temp = file + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("cannot write " + file);
        return false;
    }
    // The bytes are flushed to disk before the rename, so the final name is not given to data
    // still waiting to be written.
    bool ok = writeAll(fd, png) && ::fsync(fd) == 0;
    // close() stands first so that it runs even when the write failed; the other way round, &&
    // would skip it and leak the descriptor.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        Log::error("cannot write " + file);
        return false;
    }
    return true;
}

}  // namespace engine
