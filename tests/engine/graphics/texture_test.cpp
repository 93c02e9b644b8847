/*
 * Checks pixel access, image decoding and encoding, and loading and saving on disk. For the
 * decoding limits, small helpers build PNG and TGA files byte by byte, so that a header can claim
 * a size its data doesn't back up. Each such file goes to loadImage, which must either decode it
 * or leave the texture as it was. The disk tests work in folders named after the process id, which
 * keeps parallel runs apart, and remove them at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/graphics/Texture2D.h"

#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

using engine::Color32;
using engine::Texture2D;

namespace {

TEST(Texture2D, PixelsWrapOrClampAndIgnoreWritesOutside) {
    Texture2D t(4, 2, engine::TextureFormat::RGB24);
    t.setPixel32(0, 0, {10, 20, 30, 40});
    t.setPixel32(3, 1, {200, 0, 0, 255});
    t.setPixel32(9, 9, {1, 1, 1, 1});
    EXPECT_EQ(t.getPixel32(0, 0), (Color32{10, 20, 30, 255}));  // RGB keeps no alpha
    t.wrapMode = engine::TextureWrapMode::Repeat;
    // On a 4 x 2 texture, repeating takes -1 to the last column 3 and the last row 1, while 4 and
    // 2 come back to 0.
    EXPECT_EQ(t.getPixel32(-1, -1), t.getPixel32(3, 1));
    EXPECT_EQ(t.getPixel32(4, 2), t.getPixel32(0, 0));
    t.wrapMode = engine::TextureWrapMode::Clamp;
    EXPECT_EQ(t.getPixel32(100, 100), t.getPixel32(3, 1));
    EXPECT_EQ(t.getPixel32(-5, 0), t.getPixel32(0, 0));
    std::uint32_t before = t.version();
    t.apply();
    EXPECT_GT(t.version(), before);
}

TEST(Texture2D, PngRoundTripKeepsTheBottomRowAtTheBottom) {
    // Unequal sides and marks in opposite corners make a mirrored or turned picture compare
    // unequal, and the alpha of 128 shows that partial transparency survives.
    Texture2D t(3, 2, engine::TextureFormat::RGBA32);
    t.setPixel32(0, 0, {255, 0, 0, 255});  // bottom left
    t.setPixel32(2, 1, {0, 0, 255, 128});  // top right
    std::vector<std::uint8_t> png = t.encodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D back(1, 1);
    ASSERT_TRUE(back.loadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.getPixels32(), t.getPixels32());

    // Bytes that are no image must fail without touching the picture loaded before.
    EXPECT_FALSE(back.loadImage({1, 2, 3, 4, 5}));
    EXPECT_EQ(back.width(), 3);  // left as it was
}

using Bytes = std::vector<std::uint8_t>;

// Appends the number with its highest byte first, as PNG stores them: 4096 becomes 00 00 10 00.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void pngChunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written. An offset is kept because the inserts may move the buffer.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out,
          static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

Bytes deflated(const Bytes& raw) {
    // compress needs room for the worst case up front and writes the true length back into size,
    // to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    EXPECT_EQ(compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    out.resize(size);
    return out;
}

// A PNG claiming a size, with the data chunk given; without its end chunk when `end` is false.
Bytes png(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t colour, const Bytes& idat,
          bool end = true) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    put32(header, w);
    put32(header, h);
    // The three zeros after depth and colour type are the compression, filter and interlace
    // methods.
    header.insert(header.end(), {depth, colour, 0, 0, 0});
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", idat);
    if (end) pngChunk(out, "IEND", {});
    return out;
}

TEST(Texture2D, ImagesTooLargeForTheirBytesAreRefusedBeforeDecoding) {
    Bytes zeros = deflated(Bytes(8, 0));
    // A one-bit picture of 4096 x 4096 packs into a couple of kilobytes.
    const std::size_t rowBytes4096 = 1 + 4096 / 8;  // the filter byte, then a bit a pixel
    // One pixel more than 4096 needs another byte for a single bit, so a row takes 514 bytes
    // instead of 513.
    const std::size_t rowBytes4097 = 1 + 4096 / 8 + 1;
    Bytes rows4096 = deflated(Bytes(rowBytes4096 * 4096, 0));
    Bytes rows4097 = deflated(Bytes(rowBytes4097 * 4096, 0));
    Bytes emptyData = png(1, 1, 8, 6, {}, false);
    // A run-length TGA header (grey, 8 bits) of a size, then `runs` runs of 128 pixels.
    auto tga = [](int size, std::size_t runs) {
        Bytes out(18, 0);
        out[2] = 11;
        // Width and height are stored low byte first: 16384 is 0x4000 and becomes 00 40. The
        // picture is square, so the height repeats the width's bytes.
        out[12] = static_cast<std::uint8_t>(size & 0xff);
        out[13] = static_cast<std::uint8_t>(size >> 8);
        out[14] = out[12];
        out[15] = out[13];
        out[16] = 8;
        // Each run is two bytes: 0xff marks a run and holds its length less one, 127, and 0x80 is
        // the grey value repeated. One run after the 18-byte header makes the 20-byte file, and
        // 128 runs of 128 fill 128 x 128 exactly.
        for (std::size_t i = 0; i < runs; ++i)
            out.insert(out.end(), {0xff, 0x80});
        return out;
    };
    Bytes jpeg;
    const std::uint8_t grey[4] = {10, 20, 30, 40};
    // The writer may deliver its output in several pieces, so the callback appends to the vector
    // passed as its context.
    stbi_write_jpg_to_func(
        [](void* out, void* data, int size) {
            auto* p = static_cast<const std::uint8_t*>(data);
            static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), p, p + size);
        },
        &jpeg, 2, 2, 1, grey, 90);
    ASSERT_FALSE(jpeg.empty());
    struct Case {
        const char* what;
        Bytes bytes;
        bool decodes;
    };
    // The first case claims 16384 x 16384 pixels of 8 bytes, which is 2 GiB. The empty chunk's
    // file is 45 bytes long, so cutting it at 42 ends inside that chunk's checksum. The cap is
    // 4096 x 4096 = 16777216 pixels: that size decodes and one more column doesn't, though both
    // hold matching data.
    const Case cases[] = {
        // 67 bytes once made the decoder ask for 2 GiB.
        {"16384 x 16384 at 16 bits in 67 bytes",
         png(16384, 16384, 16, 6, Bytes(zeros.begin(), zeros.begin() + 10)), false},
        // 42 bytes once had a null buffer copied into.
        {"an empty first data chunk, cut short", Bytes(emptyData.begin(), emptyData.begin() + 42), false},
        {"an empty first data chunk", emptyData, false},
        // 20 bytes once took seconds of zero pixels.
        {"a run-length TGA of 16384 x 16384 in 20 bytes", tga(16384, 1), false},
        {"a run-length TGA of 4096 x 4096 in 2.4 kB", tga(4096, 1200), false},
        {"a run-length TGA as tightly packed as it can be", tga(128, 128), true},
        {"over the pixel cap though well packed", png(4097, 4096, 1, 0, rows4097), false},
        {"at the pixel cap", png(4096, 4096, 1, 0, rows4096), true},
        // The JPEG decoder once wrote past a table of its own on a crafted Huffman segment.
        {"a JPEG: its decoder is not built", jpeg, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh 2 x 2 texture for each case, so that a width of 2 after a refusal proves nothing
        // was replaced.
        Texture2D t(2, 2);
        EXPECT_EQ(t.loadImage(c.bytes), c.decodes);
        if (!c.decodes) {
            EXPECT_EQ(t.width(), 2) << "left as it was";
        }
    }
}

TEST(Texture2D, SavePngReplacesTheFileWholeOrReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / ("tex_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "shot.png").string();
    Texture2D t(8, 8, engine::TextureFormat::RGB24);
    t.setPixel32(1, 1, {9, 8, 7, 255});
    ASSERT_TRUE(t.savePng(file));
    // No temporary file may stay behind next to a picture that was saved.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The empty braces
    // are the end-of-stream iterator.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Texture2D back(1, 1);
    ASSERT_TRUE(back.loadImage(bytes));
    EXPECT_EQ(back.getPixel32(1, 1), (Color32{9, 8, 7, 255}));
    // Saving doesn't create missing folders, it returns false.
    EXPECT_FALSE(t.savePng((dir / "missing" / "shot.png").string()));
    std::filesystem::remove_all(dir);
}

TEST(Texture2D, LoadsByAssetPath) {
    auto root = std::filesystem::temp_directory_path() / ("tex_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "textures");
    Texture2D t(2, 3, engine::TextureFormat::RGB24);
    t.setPixel32(1, 2, {1, 2, 3, 255});
    ASSERT_TRUE(t.savePng((root / "textures" / "grass.png").string()));
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // anything tries to load it.
    std::ofstream(root / "textures" / "junk.png") << "not a picture";
    // The asset root is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    std::string saved = engine::Assets::root();
    engine::Assets::setRoot(root.string());
    auto loaded = Texture2D::load("textures/grass");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(loaded->getPixel32(1, 2), (Color32{1, 2, 3, 255}));
    EXPECT_FALSE(Texture2D::load("textures/junk"));
    EXPECT_FALSE(Texture2D::load("textures/none"));
    engine::Assets::setRoot(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
