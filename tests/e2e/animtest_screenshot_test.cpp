#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "WindowRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/AnimTest.h"
#include "content/BodyRig.h"
#include "content/Scenes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kFrames = 24;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Where each body's chest is on the screen at that frame: the same scene run headless, frame for frame.
std::vector<engine::Vector3> chests() {
    engine::Screen::setSize(kWidth, kHeight);
    engine::World world;
    registerScenes(world);
    world.loadScene(kAnimTestScene);
    world.runFrames(kFrames);
    std::vector<engine::Vector3> out;
    engine::Camera* camera = engine::Camera::main();
    for (engine::Rigidbody* body : world.findObjectsOfType<engine::Rigidbody>()) {
        engine::Transform* chest = body->transform()->find(BodyPaths::CHEST);
        if (chest) out.push_back(camera->worldToScreenPoint(chest->position() + engine::Vector3{0, 0.1f, 0}));
    }
    engine::Screen::reset();
    return out;
}

// Not the grass nor the sky behind the row: part of a body (shirt, skin, the arms in front of it).
bool bodyColoured(engine::Color32 c) {
    bool grass = c.g > c.r + 40 && c.g > c.b + 40 && c.r < 90;
    bool sky = std::abs(c.r - 141) < 12 && std::abs(c.g - 184) < 12 && std::abs(c.b - 235) < 12;
    return !grass && !sky;
}

// Every body of the row is drawn: it covers its projected chest, and the sky is above the row.
TEST(AnimTestScreenshot, EveryBodyOfTheRowIsDrawn) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    std::vector<engine::Vector3> points = chests();
    ASSERT_EQ(points.size(), animTestRow().size());

    auto dir = std::filesystem::temp_directory_path() / ("animtest_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "out.png").string();
    ASSERT_EQ(
        runInWindow(160, "--scene AnimTest --frames " + std::to_string(kFrames) + " --screenshot " + file), 0)
        << lastWindowOutput();
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.loadImage(bytes));
    ASSERT_EQ(image.width(), kWidth);

    for (const engine::Vector3& p : points) {
        int hits = 0;
        for (int dy = -6; dy <= 6; dy += 2) {
            for (int dx = -6; dx <= 6; dx += 2)
                hits +=
                    bodyColoured(image.getPixel32(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy));
        }
        EXPECT_GT(hits, 30) << "no body at " << p.x << ", " << p.y;
    }
    engine::Color32 sky = image.getPixel32(kWidth / 2, kHeight - 20);
    EXPECT_GT(sky.b, sky.r);
    std::filesystem::remove_all(dir);
}

}  // namespace
