// The replay in the game's window, as a player sees it: the first start of a fresh data folder plays the
// built-in replay under its scripted camera and goes on to the tutorial's first screen; after a kick the
// instant replay plays under the replay cameras, and a lost kick rewinds. Short runs, their input
// scripted, read back from the log, the analytics lines and the last frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "WindowRun.h"
#include "engine/graphics/Texture2D.h"

namespace {

// One run of the game in a window over a data folder of its own.
class ReplayWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
        dir = std::filesystem::temp_directory_path() /
              ("k4r_replay_window_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The game for `frames` frames with the input script, if any; true when it ran to its end.
    bool run(int display, int frames, const std::string& args = "", const std::string& script = "") {
        std::string all = args + " --frames " + std::to_string(frames) + " --data-dir " + path("data") +
                          " --log " + path("game.log") + " --screenshot " + path("last.png");
        if (!script.empty()) {
            std::ofstream(path("input.txt")) << script;
            all += " --input " + path("input.txt");
        }
        return runInWindow(display, all) == 0;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::unique_ptr<engine::Texture2D> lastFrame() const {
        const std::string bytes = read("last.png");
        auto image = std::make_unique<engine::Texture2D>(1, 1);
        if (!image->loadImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) return nullptr;
        return image;
    }
    // The share of the lower half of the picture that is grass.
    static double grass(const engine::Texture2D& image) {
        int green = 0;
        int total = 0;
        for (int y = 0; y < image.height() / 2; y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                const engine::Color32 c = image.getPixel32(x, y);
                green += c.g > c.r + 30 && c.g > c.b + 30;
                ++total;
            }
        }
        return total > 0 ? static_cast<double>(green) / total : 0;
    }
    // Each part found in the text after the one before.
    static bool inOrder(const std::string& text, const std::vector<std::string>& parts) {
        std::size_t at = 0;
        for (const std::string& part : parts) {
            at = text.find(part, at);
            if (at == std::string::npos) return false;
        }
        return true;
    }

    std::filesystem::path dir;
};

TEST_F(ReplayWindow, AFreshDataFolderPlaysTheBuiltInReplayOnTheFirstStart) {
    ASSERT_TRUE(run(241, 100)) << lastWindowOutput();
    EXPECT_NE(read("data/analytics.log").find("\"tuto_replay_loaded\""), std::string::npos);
    const auto image = lastFrame();
    ASSERT_TRUE(image);
    // The scripted camera films the kick from the pitch: grass, not the sky alone.
    EXPECT_GT(grass(*image), 0.5) << "the replay is not drawn";
}

TEST_F(ReplayWindow, AfterTheFirstStartsReplayTheTutorialBegins) {
    ASSERT_TRUE(run(242, 480)) << lastWindowOutput();
    EXPECT_TRUE(inOrder(read("data/analytics.log"),
                        {"\"tuto_replay_loaded\"", "\"tuto_replay_fnished\"", "\"tuto_replay_done\""}))
        << read("data/analytics.log");
    EXPECT_NE(read("game.log").find("ChooseNationView:"), std::string::npos) << "no nation screen";
    const auto image = lastFrame();
    ASSERT_TRUE(image);
    // The nation screen over its dark blue, not a white sheet.
    const engine::Color32 corner = image->getPixel32(20, 20);
    EXPECT_GT(corner.b, corner.r);
    EXPECT_LT(corner.b, 120);
}

// The scene a kick is measured in (a test kick of the league), ended won by the developer key: its
// countdown's replay button plays the kick again under the replay cameras.
TEST_F(ReplayWindow, AWonKicksReplayPlaysUnderTheReplayCameras) {
    // The countdown panel's replay button: at 0.28 of a 900 x 170 panel 60 above the bottom, on a 1080
    // canvas drawn 720 high.
    const std::string script = "30 key F1\n70 press 508 97\n72 release\n";
    ASSERT_TRUE(run(243, 150, "--developer --scene KickShot", script)) << lastWindowOutput();
    EXPECT_NE(read("game.log").find("replay camera "), std::string::npos) << "no replay camera filmed";
    const auto image = lastFrame();
    ASSERT_TRUE(image);
    EXPECT_GT(grass(*image), 0.3) << "the replay is not drawn";
}

// Lost, and the countdown left to run out: the kick rewinds to its start and play goes on.
TEST_F(ReplayWindow, ALostKickRewinds) {
    ASSERT_TRUE(run(244, 330, "--developer --scene KickShot", "30 key F2\n")) << lastWindowOutput();
    EXPECT_NE(read("game.log").find("PLAYBACK DONE!"), std::string::npos) << "the rewind did not end";
    const auto image = lastFrame();
    ASSERT_TRUE(image);
    EXPECT_GT(grass(*image), 0.3);
}

}  // namespace
