// The player's shot drawn in a real window, as `--scene ShootTest` shows it: the power arrow while the
// finger drags, then the close-up with the magnified ball.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "FrameCapture.h"
#include "content/Scenes.h"
#include "content/ShootTest.h"
#include "controls/BigBall3D.h"
#include "controls/DragBallDirtection.h"
#include "core/Ball.h"
#include "core/GamePhysics.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

// World owns the renderer once it is added, so the plain renderer pointer is good only while world
// lives. Skipping or failing in SetUp keeps the test body from running, so the body may use window
// and renderer unchecked.
class ShootTestDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("shoot test", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        // Straight back from in front of the ball, over 20 frames: full power, at the goal.
        auto script = std::make_unique<engine::ScriptedInput>();
        // The finger stays at x 640, half the window's 1280, so the pull has no sideways part. It
        // goes from y 345 to 110, 235 pixels, then holds still from frame 30 until the release at
        // 40.
        script->press(10, {640, 345})
            .move(14, {640, 280})
            .move(20, {640, 200})
            .move(30, {640, 110})
            .release(40);
        world.addSystem(std::make_unique<engine::InputSystem>(std::move(script)));
        renderer = world.addSystem(std::move(made));
        registerScenes(world);
        ASSERT_TRUE(world.loadScene(kShootTestScene));
    }
    // Each pass steps the world once, so the counts given here can be set against the frame
    // numbers of the script.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            window->pumpEvents();
            world.step();
            window->present();
        }
    }
    std::shared_ptr<engine::Texture2D> frame() {
        return captureFrame(world, *window, *renderer, "shoot_test");
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
};

bool arrowHot(Color32 c) {
    return c.r > 200 && c.g < 160 && c.b < 110;
}
// Green must lead both other channels by more than 30: (60, 110, 50) passes, while white and greys
// fail because their channels are equal.
bool grass(Color32 c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}

TEST_F(ShootTestDrawn, TheArrowGrowsAheadOfTheBallThenTheMagnifiedBallFillsTheCloseUp) {
    // Past the last move at 30 but before the release at 40, so the arrow is caught at its
    // longest.
    play(34);
    ASSERT_NE(DragBallDirtection::instance(), nullptr);
    // Checked before any pixel, so a drag that fell short is not mistaken for a drawing failure.
    ASSERT_GT(DragBallDirtection::instance()->powerPercent, 0.98f);
    auto dragging = frame();
    // The projected point and getPixel32 share the same y direction, so no flip is needed, and a
    // larger y is further up the picture.
    const Vector3 ball =
        KickSceneInit::enabledCam()->cam->worldToScreenPoint(Ball::instance()->transform()->position());
    int hot = 0, hotAhead = 0;
    for (int y = 0; y < dragging->height(); ++y) {
        for (int x = 0; x < dragging->width(); ++x) {
            if (!arrowHot(dragging->getPixel32(x, y))) continue;
            ++hot;
            hotAhead += y > ball.y && std::abs(x - ball.x) < 40;
        }
    }
    EXPECT_GT(hot, 300);                // the full-power arrow, warmed to its hot colour
    EXPECT_GT(hotAhead, hot * 9 / 10);  // lying ahead of the ball, toward the goal

    play(10);  // released: the close-up opens
    BigBall3D* big = world.findObjectOfType<BigBall3D>();
    ASSERT_NE(big, nullptr);
    auto closeUp = frame();
    const Vector3 c = big->cam->worldToScreenPoint(big->transform()->position());
    // The ball's radius in pixels: a point one ballRadius above the centre is projected, and the
    // centre's height taken off.
    const float r =
        big->cam->worldToScreenPoint(big->transform()->position() + Vector3::up * big->ballRadius).y - c.y;
    // A tiny or missing ball would leave inside at 0, and 0 == 0 would pass below. Above 60 the
    // grid of every third pixel gives about a thousand samples.
    ASSERT_GT(r, 60);
    int inside = 0, notGrass = 0;
    for (int y = static_cast<int>(c.y - r * 0.9f); y < c.y + r * 0.9f; y += 3) {
        for (int x = static_cast<int>(c.x - r * 0.9f); x < c.x + r * 0.9f; x += 3) {
            // Cuts the square's corners off to leave a disc, a tenth short of the rim so that
            // blended edge pixels don't count.
            if (Vector2::Distance({static_cast<float>(x), static_cast<float>(y)}, {c.x, c.y}) > r * 0.9f)
                continue;
            ++inside;
            notGrass += !grass(closeUp->getPixel32(x, y));
        }
    }
    EXPECT_EQ(notGrass, inside);  // all ball
    // Grass beside the ball shows that the colour test does find grass in this picture, so its
    // absence inside means something.
    EXPECT_TRUE(grass(closeUp->getPixel32(static_cast<int>(c.x + 2.5f * r), static_cast<int>(c.y))));
}

}  // namespace
