#include <gtest/gtest.h>

#include "FrameCapture.h"

#include <cstdlib>
#include <functional>
#include <memory>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "career/KitAndSkinHelper.h"
#include "content/BodyRig.h"
#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/BatchPlayer.h"
#include "kick/Dartboard.h"
#include "kick/DoorBullEye.h"
#include "kick/FiledLoader.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

using engine::Color32;
using engine::Vector3;

namespace {

// "KickScene" in a real window, drawn by the game's renderer: a kick of each kind the looks dress, its
// picture read back and checked where the players and targets are on the screen.
class LooksScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        platform::DataFolder::setRoot(dir.path());
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("looks", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        renderer = world.addSystem(std::move(made));
        registerScenes(world);
        engine::Random::InitState(20170901);
    }

    // A kick from behind the ball with team-mates and opponents spread before the goal.
    static KickLevelData kick() {
        KickLevelData d;
        d.haveKeeper = true;
        d.kickType = KickType::NORMAL;
        d.shootType = ShootType::FREE_KICK;
        d.camType = CamType::FORWARD;
        d.ballPos = {0.0f, 0, 0.55f};
        d.playerWallNum = 0;
        d.groundID = 2;
        d.canHaveBullEye = false;
        d.friends = {{-0.6f, 0, 0.4f}, {0.65f, 0, 0.3f}};
        d.enemeys = {{-0.3f, 0, 0.25f}, {0.3f, 0, 0.2f}, {0.8f, 0, 0.45f}};
        return d;
    }

    // Loads the kick and lets the bodies start, dress and settle.
    std::shared_ptr<engine::Texture2D> play(KickGameMode mode, const std::string& tag) {
        KickSession::mode = mode;
        LevelDataGenerator::force(kick());
        EXPECT_TRUE(world.loadScene(SceneNames::KICK_SCENE));
        for (int i = 0; i < 20; ++i) {
            window->pumpEvents();
            world.step();
        }
        auto image = captureFrame(world, *window, *renderer, tag);
        if (const char* keep = std::getenv("K4R_KEEP_SHOTS"))
            image->savePng(std::string(keep) + "/" + tag + ".png");
        return image;
    }

    // Through the kick's enabled gameplay camera.
    static Vector3 onScreen(Vector3 at) {
        ACam* cam = KickSceneInit::enabledCam();
        const engine::Camera* camera = cam ? cam->gameObject()->getComponent<engine::Camera>() : nullptr;
        EXPECT_TRUE(camera);
        return camera ? camera->worldToScreenPoint(at) : Vector3{-100, -100, 0};
    }

    // The share of pixels in a small square round a screen point that pass the test.
    static float share(const engine::Texture2D& image, Vector3 at, const std::function<bool(Color32)>& test,
                       int half = 3) {
        int hits = 0, all = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx, ++all)
                hits += test(image.getPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy));
        return static_cast<float>(hits) / static_cast<float>(all);
    }

    // Where a body's shirt is: the middle of its chest.
    static Vector3 chest(const engine::GameObject* body) {
        return body->transform()->find(BodyPaths::CHEST)->position() + Vector3{0, 0.1f, 0};
    }

    platform::test::TempDir dir;
    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
};

bool reddish(Color32 c) {
    return c.r > c.g + 60 && c.r > c.b + 60;
}
bool skyBlue(Color32 c) {
    return c.b > c.r + 40 && c.b >= c.g && c.g > c.r;
}

// Home kit 16 against away kit 16: the clash gives the away side kit 2. Team-mates show red shirts and
// opponents sky-blue ones where they stand.
TEST_F(LooksScreenshot, ALeagueKickWithClashingKitsShowsTheResolvedOnes) {
    K4RGlobalStatusVO career;
    career.myNumber = 9;
    K4RGlobalCookie::setCurrentLeagueData(career);
    KitAndSkinHelper::tempMyKit = 16;
    KitAndSkinHelper::tempEnemeyKit = KitAndSkinHelper::avoidNearColorKit(16, 16);
    ASSERT_EQ(KitAndSkinHelper::tempEnemeyKit, 2);
    K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
    match.myKit = KitAndSkinHelper::tempMyKit;
    match.enemeyKit = KitAndSkinHelper::tempEnemeyKit;
    auto image = play(KickGameMode::LEAGUE, "league_kick");

    const KickSession* session = KickSession::instance();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->teamMates.size(), 3u);  // the kicker and two
    ASSERT_EQ(session->enemeys.size(), 3u);
    for (const auto& mate : session->teamMates) {
        Vector3 at = onScreen(chest(mate.get()));
        EXPECT_GT(share(*image, at, reddish), 0.6f) << "team-mate at " << at.x << ", " << at.y;
    }
    for (const auto& opponent : session->enemeys) {
        Vector3 at = onScreen(chest(opponent.get()));
        EXPECT_GT(share(*image, at, skyBlue), 0.6f) << "opponent at " << at.x << ", " << at.y;
    }
}

// The dart kick's board stands before the goal, its centre ring in its colour where the camera sees it.
TEST_F(LooksScreenshot, ADartKickShowsItsBoard) {
    K4RKickDartMatch::create();
    auto image = play(KickGameMode::DART_KICK, "dart_kick");
    const Dartboard* board = world.findObjectOfType<Dartboard>();
    ASSERT_TRUE(board);
    const bool first = board->gameObject()->name() == "Dart1";
    Vector3 at = onScreen(board->centerTrans->position());
    EXPECT_GT(share(
                  *image, at,
                  [first](Color32 c) {
                      return first ? c.r > 150 && c.g < 80 && c.b < 80    // red
                                   : c.r > 180 && c.g > 150 && c.b < 90;  // yellow
                  },
                  2),
              0.8f)
        << board->gameObject()->name() << " at " << at.x << ", " << at.y;
}

// The coin kick's coins hang in the goal, gold where they are.
TEST_F(LooksScreenshot, ACoinKickShowsItsCoinsInTheGoal) {
    K4RKickCoinMatch::create();
    auto image = play(KickGameMode::COIN_KICK, "coin_kick");
    auto coins = world.findObjectsOfType<DoorBullEyeForArcade>();
    ASSERT_EQ(coins.size(), 6u);
    int gold = 0;
    for (const DoorBullEyeForArcade* coin : coins) {
        Vector3 at = onScreen(coin->transform()->position());
        gold += share(
                    *image, at, [](Color32 c) { return c.r > 180 && c.g > 120 && c.b < 90; }, 2) > 0.8f;
    }
    EXPECT_GE(gold, 5) << "the keeper may stand before one";
}

}  // namespace
