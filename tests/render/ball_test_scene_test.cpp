/*
 * Plays the ball test scene in a real window until the shot scores, then checks both the physics
 * and the picture. The fixture opens the window before it makes the renderer, and skips the test
 * where there is no display or window. To find the ball on screen, the test stops time, captures
 * one frame with the ball's mesh and one without, and takes the differing pixels as the ball.
 * Their number, colour and place are compared with the ball and the goal as the camera projects
 * them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include "FrameCapture.h"
#include "content/BallTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "content/BallTestScene.h"
#include "content/Scenes.h"
#include "core/Ball.h"
#include "core/GamePhysics.h"
#include "core/GoalNet.h"
#include "core/KickSession.h"
#include "core/NetCloth.h"
#include "core/NetCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using engine::Color32;
using engine::Vector3;

namespace {

// The developer scene in a real window, drawn by the game's renderer, as `--scene BallTest` shows it.
class BallTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        KickSession::resetStatics();
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("ball test", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        // The world takes ownership here; the fixture keeps a plain pointer for reading frames.
        renderer = world.addSystem(std::move(made));
        registerScenes(world);
        ASSERT_TRUE(world.loadScene(kBallTestScene));
    }
    void TearDown() override {
        KickSession::resetStatics();
        GamePhysics::tearDown();
        engine::RenderSettings::reset();
        engine::Screen::reset();
    }

    std::shared_ptr<engine::Texture2D> frame() {
        return captureFrame(world, *window, *renderer, "ball_test");
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
};

struct ScreenBox {
    // Starts inside out, so the first point added sets all four edges and a box without points
    // contains nothing.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(Vector3 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

bool ballWhite(Color32 c) {
    // Bright and nearly grey: (250, 245, 240) passes with a spread of 10, while (255, 255, 210)
    // fails with 45.
    return c.r > 200 && c.g > 200 && c.b > 200 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 40;
}

TEST_F(BallTestScene, CurledShotEndsDrawnInsideTheGoalWithTheNetBulging) {
    // Until the goal is scored, then a few frames for the net to give.
    KickSession* session = nullptr;
    // The limit of 240 steps lets a shot that never scores fail at the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 240; ++i) {
        window->pumpEvents();
        world.step();
        window->present();
        session = KickSession::instance();
        if (session && session->isWin()) break;
    }
    ASSERT_TRUE(session && session->isWin());
    for (int i = 0; i < 5; ++i) {
        window->pumpEvents();
        world.step();
        window->present();
    }
    Ball* ball = Ball::instance();
    ASSERT_NE(ball, nullptr);
    Vector3 at = ball->transform()->position();
    EXPECT_GT(at.z, 40 + BallTemplate::radius);
    EXPECT_GT(at.x, -9.0f + 5.0f);  // it bent back in from the left
    GoalNet* net = GoalNet::instance();
    ASSERT_NE(net, nullptr);
    EXPECT_GT(clothBulge(net->cloths[NetCollider::NET_TYPE_FRONT]->grid()), 0.3f);

    // The same picture with and without the ball's mesh: what differs is the ball (its shadow left out).
    ball->getComponent<engine::MeshRenderer>()->castShadows = false;
    // Each capture steps the world. With time stopped the ball and the net stay put between the
    // two pictures, so they differ by the mesh alone.
    engine::Time::setTimeScale(0);
    auto with = frame();
    ball->getComponent<engine::MeshRenderer>()->setEnabled(false);
    auto without = frame();
    engine::Time::setTimeScale(1);

    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    ScreenBox goal;
    // Projects the eight corners of the goal's volume, back ones included, and keeps the screen
    // rectangle around them.
    for (float x : {-3.75f, 3.75f})
        for (float y : {0.0f, 2.7f})
            for (float z : {40.0f, 42.0f})
                goal.add(cam->worldToScreenPoint({x, y, z}));
    Vector3 centre = cam->worldToScreenPoint(at);
    // A point one radius away along the camera's up direction gives the ball's radius in pixels.
    float radius =
        (cam->worldToScreenPoint(at + cam->transform()->up() * BallTemplate::radius) - centre).magnitude();
    ASSERT_GT(radius, 2.0f);
    // Projected points and image pixels can be compared only if the picture is as wide as the
    // screen.
    ASSERT_EQ(with->width(), engine::Screen::width());

    int ballPixels = 0, whitePixels = 0, outside = 0;
    for (int y = 0; y < with->height(); ++y) {
        for (int x = 0; x < with->width(); ++x) {
            Color32 a = with->getPixel32(x, y), b = without->getPixel32(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            ++ballPixels;
            whitePixels += ballWhite(a);
            outside += !goal.contains(x, y);
        }
    }
    float disc = 3.14159f * radius * radius;
    // Half to twice the disc's area leaves room for covered parts and rough edges: a radius of 10
    // pixels gives about 314 and accepts 158 to 628.
    EXPECT_GT(ballPixels, disc * 0.5f);
    EXPECT_LT(ballPixels, disc * 2.0f);
    EXPECT_GT(whitePixels, ballPixels / 2);
    EXPECT_EQ(outside, 0);
}

}  // namespace
