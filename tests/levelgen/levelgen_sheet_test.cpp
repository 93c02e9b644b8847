#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

TEST(LevelgenSheet, WritesAReadableSheetOfLayouts) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("k4r_sheet_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string cmd =
        std::string(K4R_BINARY_DIR) + "/tools/levelgen-sheet " + dir.string() + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const std::filesystem::path png = dir / "levelgen-sheet.png";
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 50'000u);

    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    // 20 kicks a row, a row per kind and one of scripted kicks.
    EXPECT_GT(w, 20 * 200);
    EXPECT_GT(h, 12 * 150);
    // Pitch, lines, and players of both sides are drawn.
    std::set<unsigned> colours;
    for (int i = 0; i < w * h; i += 7)
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    EXPECT_TRUE(colours.count(38u << 16 | 112u << 8 | 52u));    // grass
    EXPECT_TRUE(colours.count(200u << 16 | 25u << 8 | 30u));    // team-mates in kit 16
    EXPECT_TRUE(colours.count(240u << 16 | 236u << 8 | 220u));  // opponents in kit 24
    std::filesystem::remove_all(dir);
}

}  // namespace
