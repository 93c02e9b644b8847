/*
 * Runs the game in a virtual-display window as a player's machine would and judges it by its exit
 * code and the picture it saves. The first test loads the saved image back and counts colours in
 * sampled areas, so small drawing changes do not fail it. The second wants exit code 1 when no
 * picture can come out.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "WindowRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace {

TEST(Screenshot, PitchPreviewShowsTheGreenPitchInTheMiddle) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The process id keeps runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("striker_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "out.png").string();
    ASSERT_EQ(runInWindow(140, "--scene PitchPreview --frames 30 --screenshot " + file), 0)
        << lastWindowOutput();

    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.loadImage(bytes));
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    // The middle tenth of the picture: grass, crossed by a few white lines at most.
    int green = 0, total = 0;
    // Rows 324 to 394 and columns 576 to 702, every second pixel: 36 x 64 = 2304 samples, of which
    // more than 1728 must be green.
    for (int y = 720 * 9 / 20; y < 720 * 11 / 20; y += 2) {
        for (int x = 1280 * 9 / 20; x < 1280 * 11 / 20; x += 2) {
            engine::Color32 c = image.getPixel32(x, y);
            green += c.g > c.r + 40 && c.g > c.b + 40;
            ++total;
        }
    }
    EXPECT_GT(green, total * 3 / 4) << green << " of " << total;
    // The sky above.
    engine::Color32 sky = image.getPixel32(640, 700);
    // Rows count from the bottom, so 700 of 720 lies near the top edge.
    EXPECT_GT(sky.b, sky.g);
    EXPECT_GT(sky.b, sky.r);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, FailureToWriteIsAnErrorNotSuccess) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    EXPECT_EQ(runInWindow(150, "--frames 2 --screenshot /nonexistent/dir/out.png"), 1) << lastWindowOutput();
    EXPECT_EQ(runInWindow(150, "--frames 0 --screenshot /tmp/never.png"), 1) << lastWindowOutput();
}

}  // namespace
