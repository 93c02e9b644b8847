// The screen framework's layouts drawn in a real window, as `--scene ScreensTest` shows them: their texts
// and images reach the screen. A picture of each is kept in screen-shots/ of the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "FrameCapture.h"
#include "career/K4RGlobalCookie.h"
#include "content/Scenes.h"
#include "content/ScreensTestScene.h"
#include "content/ScreensTour.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "services/LM.h"

using engine::Color32;

namespace {

class ScreensTestDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        KickSession::resetStatics();
        K4RGlobalCookie::reset();
        LM::reset();
        engine::Random::InitState(7);  // the fake loading bar's jumps
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("screens test", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        engine::Input::reset();
        renderer = world.addSystem(std::move(made));
        registerScenes(world);
        ASSERT_TRUE(world.loadScene(kScreensTestScene));
        play(1);
        tour = world.findObjectOfType<ScreensTour>();
        ASSERT_NE(tour, nullptr);
    }
    void TearDown() override {
        K4RGlobalCookie::reset();
        KickSession::resetStatics();
        GamePhysics::tearDown();
        engine::RenderSettings::reset();
        engine::Screen::reset();
        engine::Input::reset();
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            window->pumpEvents();
            world.step();
            window->present();
        }
    }
    // The layout at index, settled after its entrance, drawn and kept as a picture.
    std::shared_ptr<engine::Texture2D> shot(std::size_t index, int frames = 40) {
        tour->showLayout(index);
        play(frames);
        auto image = captureFrame(world, *window, *renderer, "screens_test");
        std::string name = ScreensTour::layoutAt(index);
        for (char& c : name)
            if (c == '/') c = '_';
        auto dir = std::filesystem::path(K4R_BINARY_DIR) / "screen-shots";
        std::filesystem::create_directories(dir);
        std::ofstream((dir / (name + ".png")).string(), std::ios::binary) << [&] {
            auto bytes = image->encodeToPNG();
            return std::string(bytes.begin(), bytes.end());
        }();
        return image;
    }
    // Pixels in a box given from the top-left corner, as the picture is looked at, that pass test.
    static int count(const engine::Texture2D& image, int x0, int y0, int x1, int y1,
                     const std::function<bool(Color32)>& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(image.getPixel32(x, image.height() - 1 - y));
        return n;
    }
    static Color32 at(const engine::Texture2D& image, int x, int yFromTop) {
        return image.getPixel32(x, image.height() - 1 - yFromTop);
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    ScreensTour* tour = nullptr;
};

bool white(Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool gold(Color32 c) {
    return c.r > 200 && c.g > 160 && c.b < 120;
}

TEST_F(ScreensTestDrawn, EveryLayoutDrawsItsTextsAndImages) {
    // The caption names the layout at the bottom in gold.
    auto captioned = [](const engine::Texture2D& image) { return count(image, 400, 680, 880, 706, gold); };

    auto alert = shot(0);
    EXPECT_GT(captioned(*alert), 150);
    EXPECT_GT(count(*alert, 340, 275, 940, 345, white), 1500);  // the message, two lines
    EXPECT_GT(count(*alert, 440, 465, 560, 500, white), 80);    // "OK" on its button
    Color32 ok = at(*alert, 400, 483);
    EXPECT_TRUE(ok.g > ok.r + 40 && ok.g > ok.b + 20);  // the green confirm button
    Color32 cancel = at(*alert, 680, 483);
    EXPECT_TRUE(cancel.r > cancel.g + 60);  // the red cancel button

    auto loading = shot(5, 100);
    EXPECT_GT(captioned(*loading), 150);
    EXPECT_GT(count(*loading, 540, 565, 740, 610, white), 400);  // "Loading..."
    EXPECT_GT(count(*loading, 240, 645, 1040, 665, gold), 400);  // the bar has begun to fill
    Color32 track = at(*loading, 1000, 655);
    EXPECT_TRUE(track.r > 40 && track.r < 100 && track.g > 40 && track.g < 100);

    auto bar = shot(7);
    EXPECT_GT(count(*bar, 680, 18, 780, 56, white), 200);  // the coins
    // The pictures of the coin, the gem and the energy, each mostly in its colour.
    EXPECT_GT(count(*bar, 636, 16, 676, 56, gold), 250);
    EXPECT_GT(count(*bar, 983, 16, 1023, 56, [](Color32 c) { return c.b > 200 && c.g > 120 && c.r < 160; }),
              250);
    EXPECT_GT(count(*bar, 356, 16, 396, 56, [](Color32 c) { return c.g > 170 && c.r < 200 && c.b < 110; }),
              150);

    auto points = shot(8);
    EXPECT_GT(count(*points, 580, 305, 740, 375, white), 1000);  // "3200", large
    // The star points' picture, purple.
    EXPECT_GT(
        count(*points, 506, 320, 546, 360, [](Color32 c) { return c.r > 130 && c.b > 200 && c.g < 200; }),
        250);

    auto range = shot(9);
    EXPECT_GT(count(*range, 560, 400, 720, 440, white), 300);  // the points over 6000
    Color32 second = at(*range, 450, 360), third = at(*range, 750, 360), last = at(*range, 945, 360);
    EXPECT_TRUE(second.b > 180 && second.r < 100);  // the bands in their colours
    EXPECT_TRUE(third.r > 110 && third.b > 180 && third.g < 120);
    EXPECT_TRUE(last.r > 220 && last.g > 140 && last.b < 80);
}

}  // namespace
