#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WindowRun.h"
#include "engine/graphics/Texture2D.h"

namespace {

// The interface developer scene in a window: its texts and images reach the screen.
TEST(UiScreenshot, TheWidgetSceneDrawsTextsAndImages) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    auto dir = std::filesystem::temp_directory_path() / ("striker_ui_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "ui.png").string();
    ASSERT_EQ(runInWindow(160, "--scene UITest --frames 10 --screenshot " + file), 0);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.loadImage(bytes));
    ASSERT_EQ(image.width(), 1280);
    ASSERT_EQ(image.height(), 720);
    // Points from the top-left corner, as the picture is looked at.
    auto at = [&](int x, int yFromTop) { return image.getPixel32(x, 719 - yFromTop); };
    auto count = [&](int x0, int y0, int x1, int y1, auto&& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(at(x, y));
        return n;
    };
    auto white = [](engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto gold = [](engine::Color32 c) { return c.r > 200 && c.g > 160 && c.b < 120; };
    // The title: white letters with a gold word from its colour tag, on the dark background.
    EXPECT_GT(count(380, 20, 900, 65, white), 800);
    EXPECT_GT(count(520, 20, 670, 65, gold), 300);
    // Cyrillic and CJK lines draw too.
    EXPECT_GT(count(40, 155, 500, 185, white), 400);
    EXPECT_GT(count(40, 190, 260, 215, white), 200);
    // The coin and gem icons (tinted built-in sprites) and the slider's gold fill.
    EXPECT_TRUE(gold(at(680, 137)));
    engine::Color32 gem = at(875, 137);
    EXPECT_TRUE(gem.b > 200 && gem.g > 180 && gem.r < 120);
    EXPECT_TRUE(gold(at(700, 313)));
    // The background between the widgets is the panel's dark blue.
    engine::Color32 back = at(620, 560);
    EXPECT_GT(back.b, back.r);
    EXPECT_LT(back.g, 90);
    // Rows scrolled out of the list's viewport are clipped away below it.
    EXPECT_GT(count(60, 420, 300, 450, white), 200);
    EXPECT_EQ(count(40, 698, 580, 718, white), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
