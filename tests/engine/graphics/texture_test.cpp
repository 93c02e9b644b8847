#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/graphics/Texture2D.h"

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

    EXPECT_FALSE(back.loadImage({1, 2, 3, 4, 5}));
    EXPECT_EQ(back.width(), 3);  // left as it was
}

TEST(Texture2D, SavePngReplacesTheFileWholeOrReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / ("tex_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "shot.png").string();
    Texture2D t(8, 8, engine::TextureFormat::RGB24);
    t.setPixel32(1, 1, {9, 8, 7, 255});
    ASSERT_TRUE(t.savePng(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Texture2D back(1, 1);
    ASSERT_TRUE(back.loadImage(bytes));
    EXPECT_EQ(back.getPixel32(1, 1), (Color32{9, 8, 7, 255}));
    EXPECT_FALSE(t.savePng((dir / "missing" / "shot.png").string()));
    std::filesystem::remove_all(dir);
}

TEST(Texture2D, LoadsByAssetPath) {
    auto root = std::filesystem::temp_directory_path() / ("tex_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "textures");
    Texture2D t(2, 3, engine::TextureFormat::RGB24);
    t.setPixel32(1, 2, {1, 2, 3, 255});
    ASSERT_TRUE(t.savePng((root / "textures" / "grass.png").string()));
    std::ofstream(root / "textures" / "junk.png") << "not a picture";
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
