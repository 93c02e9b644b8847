/*
 * Draws small scenes with the real renderer and checks single pixels of the frame read back. The
 * fixture opens a 320 x 240 window with a camera at z = -5; the tests add boxes, lights, a sprite,
 * a line or text, then compare colours at points projected by the camera or fixed by the window's
 * size. With the fixture's camera, blue means that it cleared the pixel and nothing covered it,
 * while black means that no camera drew there. Each call of frame() also moves the world on, so
 * deferred changes such as destruction show up between two calls.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include "FrameCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

// A real window and GL context; CTest runs this program under xvfb-run with Mesa's
// software renderer, and it skips where there is no display at all.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        // The size is part of the tests: they read fixed pixels such as the centre (160, 120) and
        // flip rows with 240 - y.
        window = engine::Window::open("render test", 320, 240);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        // The world takes ownership of the renderer; the member is a plain pointer for frame() to
        // use.
        renderer = world.addSystem(std::move(made));
        engine::GameObject* cam = world.createObject("cam");
        camera = cam->addComponent<engine::Camera>();
        camera->backgroundColor = Color::blue;
        cam->transform()->setPosition({0, 0, -5});
    }
    // Ambient light and screen size are shared between tests, so they are put back here for the
    // next one.
    void TearDown() override {
        engine::RenderSettings::reset();
        engine::Screen::reset();
    }

    // The mesh runs from -1 to 1 on each axis, so a scale is also the half size: 0.2 gives a box
    // 0.4 wide, and 0.5 puts the front face 0.5 before the centre.
    engine::MeshRenderer* box(Vector3 at, std::shared_ptr<engine::Material> material,
                              Vector3 scale = Vector3::one) {
        engine::GameObject* go = world.createObject("box");
        go->transform()->setPosition(at);
        go->transform()->setLocalScale(scale);
        go->addComponent<engine::MeshFilter>()->mesh = engine::primitives::box({2, 2, 2});
        auto* r = go->addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(std::move(material));
        return r;
    }

    std::shared_ptr<engine::Texture2D> frame() {
        return captureFrame(world, *window, *renderer, "render_test");
    }

    // Compares each colour channel with a small allowance for rounding and ignores alpha.
    static bool near(Color32 a, Color32 b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

// The box covers the middle of the view but not its edges, so two opposite corners must still show
// the clear colour.
TEST_F(RenderTest, RedBoxInFrontOfTheCameraOnTheBlueClearColour) {
    box({0, 0, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red));
    auto image = frame();
    ASSERT_EQ(image->width(), 320);
    ASSERT_EQ(image->height(), 240);
    EXPECT_TRUE(near(image->getPixel32(160, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(near(image->getPixel32(2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(near(image->getPixel32(317, 237), {0, 0, 255, 255}));
}

// A light with shadows lays its casters flat on the ground along its direction; where two shadows
// overlap the ground is darkened once; a light without shadows, or a drawable that casts none, leaves it.
TEST_F(RenderTest, ShadowsLieOnTheGroundAlongTheLightAndDarkenItOnce) {
    // Looks straight down on the spot where the shadows fall. The up vector is given because the
    // usual one would be parallel to the line of sight and leave the roll undefined.
    camera->transform()->setPosition({1, 8, 0});
    camera->transform()->lookAt({1, 0, 0}, Vector3::forward);
    // The ground's top face lies at y = 0: the centre is at -0.01 and the half height is 0.01.
    box({0, -0.01f, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::white), {10, 0.01f, 10});
    auto red = engine::Material::create(engine::ShaderKind::Unlit, Color::red);
    // The light moves one unit along +x for each unit it falls, so a point at height 1 over x = 0
    // lands at x = 1. This box's shadow covers x 0.6 to 1.4 and z -0.2 to 0.2.
    engine::MeshRenderer* high = box({0, 1, 0}, red, {0.2f, 0.2f, 0.2f});
    // From height 1.5 over x = -0.5 the shadow lands on x = 1 as well, but shifted in z to -0.1 to
    // 0.3. That leaves a strip for each box alone and a shared one between them.
    engine::MeshRenderer* higher = box({-0.5f, 1.5f, 0.1f}, red, {0.2f, 0.2f, 0.2f});
    high->castShadows = higher->castShadows = true;
    engine::GameObject* sun = world.createObject("sun");
    auto* light = sun->addComponent<engine::Light>();
    sun->transform()->setForward(Vector3{1, -1, 0}.normalized());
    light->shadows = engine::LightShadows::Hard;
    light->shadowStrength = 0.4f;

    auto pixel = [&](const std::shared_ptr<engine::Texture2D>& image, Vector3 at) {
        Vector3 s = camera->worldToScreenPoint(at);
        return image->getPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // 255 * (1 - 0.4) = 153. Where the shadows overlap, darkening twice would give about 92, far
    // outside the tolerance.
    const Color32 shade{153, 153, 153, 255};  // white under 0.4 of black
    auto image = frame();
    EXPECT_TRUE(near(pixel(image, {1, 0, -0.15f}), shade)) << "the first box's alone";
    EXPECT_TRUE(near(pixel(image, {1, 0, 0.05f}), shade)) << "both, once";
    EXPECT_TRUE(near(pixel(image, {1, 0, 0.26f}), shade)) << "the second box's alone";
    EXPECT_TRUE(near(pixel(image, {2.5f, 0, 0}), {255, 255, 255, 255})) << "open ground";
    // The point at z = 0.26 lies in the second box's shadow alone, so it must turn white once that
    // box stops casting.
    higher->castShadows = false;
    image = frame();
    EXPECT_TRUE(near(pixel(image, {1, 0, 0.26f}), {255, 255, 255, 255})) << "a drawable that casts none";
    light->shadows = engine::LightShadows::None;
    image = frame();
    EXPECT_TRUE(near(pixel(image, {1, 0, -0.15f}), {255, 255, 255, 255})) << "a light without shadows";
}

TEST_F(RenderTest, BoxOffToTheRightAndUpLandsThereOnScreen) {
    // Checks the picture's orientation against the camera maths: +x right, +y up.
    engine::MeshRenderer* r = box(
        {2.5f, 1.5f, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red), {0.2f, 0.2f, 0.2f});
    // The camera looks along +z, so a box at positive x and y must project right of the centre
    // column 160 and above the centre row 120.
    Vector3 s = camera->worldToScreenPoint(r->transform()->position());
    EXPECT_GT(s.x, 200.0f);
    EXPECT_GT(s.y, 150.0f);
    auto image = frame();
    EXPECT_TRUE(near(image->getPixel32(static_cast<int>(s.x), static_cast<int>(s.y)), {255, 0, 0, 255}));
    // The same column in the mirrored row must be background; a picture read back upside down
    // would show the box here.
    EXPECT_TRUE(
        near(image->getPixel32(static_cast<int>(s.x), 240 - static_cast<int>(s.y)), {0, 0, 255, 255}));
}

// A negative scale on one axis reverses the winding of the triangles, so back-face culling would
// remove the visible front unless the renderer allows for it. The mirrored box must be lit like
// the plain one.
TEST_F(RenderTest, MirroredBoxStillShowsItsFrontAndLightComesFromItsDirection) {
    engine::RenderSettings::setAmbientLight({0.1f, 0.1f, 0.1f, 1});
    engine::GameObject* sun = world.createObject("sun");
    auto* light = sun->addComponent<engine::Light>();
    sun->transform()->setForward(Vector3::forward);  // shining away from the camera, onto the boxes' fronts
    auto white = engine::Material::create(engine::ShaderKind::Lit, Color::white);
    box({-1.5f, 0, 0}, white, {0.5f, 0.5f, 0.5f});
    box({1.5f, 0, 0}, white, {-0.5f, 0.5f, 0.5f});  // mirrored, as a keeper's dive
    // Projects the centres of the two front faces, at z = -0.5. Row 120 is the middle of the
    // picture, where y = 0 lies.
    int leftX = static_cast<int>(camera->worldToScreenPoint({-1.5f, 0, -0.5f}).x);
    int rightX = static_cast<int>(camera->worldToScreenPoint({1.5f, 0, -0.5f}).x);
    auto lit = frame();
    EXPECT_GT(lit->getPixel32(leftX, 120).r, 230);
    EXPECT_GT(lit->getPixel32(rightX, 120).r, 230);
    // Ambient light alone gives about 0.1 * 255 = 25, so the fronts must read between 10 and 40:
    // darker than lit, yet not black.
    sun->transform()->setForward(Vector3::back);  // now from behind the boxes: only ambient on their fronts
    auto dark = frame();
    EXPECT_LT(dark->getPixel32(leftX, 120).r, 40);
    EXPECT_GT(dark->getPixel32(leftX, 120).r, 10);
    // A disabled light must leave the same ambient level behind, checked on the mirrored box.
    light->setEnabled(false);
    EXPECT_LT(frame()->getPixel32(rightX, 120).r, 40);
}

TEST_F(RenderTest, LinesSpritesAndTextBlendOverWhatIsBehind) {
    auto redTexture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGB24);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            redTexture->setPixel32(x, y, {255, 0, 0, 255});
    }
    engine::GameObject* s = world.createObject("sprite");
    s->transform()->setPosition({-1.5f, 0, 0});
    auto* sprite = s->addComponent<engine::SpriteRenderer>();
    // The texture is 2 pixels wide and the sprite has 2 pixels to the unit, which makes it one
    // unit wide, centred on its object by the pivot (0.5, 0.5).
    sprite->sprite =
        engine::Sprite::create(redTexture, engine::Rect::zero, {0.5f, 0.5f}, 2.0f);  // one unit square
    sprite->color = {1, 1, 1, 0.5f};  // half faded over the blue

    // No colour is set, so the line is expected in white. It ends at y = 1.5: a point at 1.0 lies
    // on it and one at 1.8 lies beyond it.
    auto* line = world.createObject("line")->addComponent<engine::LineRenderer>();
    line->positions = {{0.5f, -1.5f, 0}, {0.5f, 1.5f, 0}};
    line->startWidth = line->endWidth = 0.3f;

    engine::GameObject* t = world.createObject("text");
    t->transform()->setPosition({1.8f, 0, 0});
    auto* text = t->addComponent<engine::TextMesh>();
    text->text = "WWW";
    text->characterSize = 0.8f;
    text->color = Color::yellow;

    auto image = frame();
    auto at = [&](Vector3 p) {
        Vector3 px = camera->worldToScreenPoint(p);
        return image->getPixel32(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // Half red over full blue gives about (128, 0, 128).
    EXPECT_TRUE(near(at({-1.5f, 0, 0}), {128, 0, 128, 255}, 12));
    EXPECT_TRUE(near(at({0.5f, 1.0f, 0}), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at({0.5f, 1.8f, 0}), {0, 0, 255, 255}));  // past the line's end
    int yellow = 0, blue = 0;
    // The corners of a region round the text, which is centred at x = 1.8. Screen y grows with
    // world y, so lo is below hi and the loops run upwards.
    Vector3 lo = camera->worldToScreenPoint({1.0f, -0.3f, 0}),
            hi = camera->worldToScreenPoint({2.6f, 0.3f, 0});
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
            Color32 c = image->getPixel32(x, y);
            // Both tests are strict, so the blended edges of the strokes count as neither colour.
            yellow += c.r > 200 && c.g > 200 && c.b < 60;
            blue += c.r < 40 && c.g < 40 && c.b > 200;
        }
    }
    // The glyphs' ink from the font atlas, with the blue showing between the strokes.
    EXPECT_GT(yellow, 50);
    EXPECT_GT(blue, 50);
}

// Takes two frames with opposite masks, so that each box is once drawn and once left out.
TEST_F(RenderTest, ACameraDrawsOnlyTheLayersInItsCullingMask) {
    constexpr int kHidden = 8;
    engine::MeshRenderer* left = box(
        {-1.5f, 0, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red), {0.5f, 0.5f, 0.5f});
    engine::MeshRenderer* right = box(
        {1.5f, 0, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::green), {0.5f, 0.5f, 0.5f});
    right->gameObject()->setLayer(kHidden);
    // Bit n of the mask stands for layer n: 1 << 8 is the bit of the hidden layer, and its
    // complement keeps the other layers.
    camera->cullingMask = ~(1 << kHidden);
    auto pixelAt = [&](const std::shared_ptr<engine::Texture2D>& image, const engine::MeshRenderer* r) {
        Vector3 s = camera->worldToScreenPoint(r->transform()->position());
        return image->getPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    auto culled = frame();
    EXPECT_TRUE(near(pixelAt(culled, left), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(culled, right), {0, 0, 255, 255}));
    camera->cullingMask = 1 << kHidden;
    auto only = frame();
    EXPECT_TRUE(near(pixelAt(only, left), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(only, right), {0, 255, 0, 255}));
}

TEST_F(RenderTest, ACameraDrawsAndClearsOnlyItsViewportRect) {
    // The rect is in fractions of the window: x from 160 to 320 and y from 60 to 180 at 320 x 240.
    // Projection has to follow it, so the box must land within those bounds before its pixel is
    // read.
    camera->rect = {0.5f, 0.25f, 0.5f, 0.5f};
    engine::MeshRenderer* r = box(
        {1.0f, 0.5f, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red), {0.2f, 0.2f, 0.2f});
    Vector3 s = camera->worldToScreenPoint(r->transform()->position());
    ASSERT_GT(s.x, 160.0f);
    ASSERT_GT(s.y, 60.0f);
    ASSERT_LT(s.y, 180.0f);
    auto image = frame();
    EXPECT_TRUE(near(image->getPixel32(static_cast<int>(s.x), static_cast<int>(s.y)), {255, 0, 0, 255}));
    // Just inside the rect's lower left corner the clear colour must show; the three points after
    // it lie outside, where even the clear must not reach.
    EXPECT_TRUE(near(image->getPixel32(165, 65), {0, 0, 255, 255}));  // inside the rect
    EXPECT_TRUE(near(image->getPixel32(155, 120), {0, 0, 0, 255}));   // left of it
    EXPECT_TRUE(near(image->getPixel32(240, 50), {0, 0, 0, 255}));    // below it
    EXPECT_TRUE(near(image->getPixel32(240, 190), {0, 0, 0, 255}));   // above it
}

// A camera drawn over another (a replay camera over the gameplay ones) starts from a clean depth buffer:
// the box it sees from afar is not hidden behind the nearer camera's depths.
TEST_F(RenderTest, ACameraDrawnOverAnotherClearsTheDepthsItLeft) {
    // The first camera sees the box's front 4 units away, the second from 19. If the nearer depths
    // were kept, the second camera's box would fail the depth test and leave green at the centre.
    box({0, 0, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red));
    engine::GameObject* far = world.createObject("far");
    far->transform()->setPosition({0, 0, -20});
    auto* over = far->addComponent<engine::Camera>();
    // A higher depth draws later, so this camera's green background replaces the blue.
    over->depth = 1;
    over->backgroundColor = Color::green;
    auto image = frame();
    EXPECT_TRUE(near(image->getPixel32(160, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(near(image->getPixel32(2, 2), {0, 255, 0, 255}));
}

// The renderer draws from the world's lists, which follow switching on and off, creation and destruction,
// and keep the scene's order whatever the order of switching: of two boxes in the same place the one made
// later is drawn later and shows. A window frame searches the scene for nothing.
TEST_F(RenderTest, FramesDrawTheListedDrawablesInSceneOrderWithoutSearchingTheScene) {
    auto unlit = [](Color c) { return engine::Material::create(engine::ShaderKind::Unlit, c); };
    engine::MeshRenderer* red = box({0, 0, 0}, unlit(Color::red));
    engine::MeshRenderer* green = box({0, 0, 0}, unlit(Color::green));
    // Captures a new frame at each call, so each expectation below stands for one frame drawn.
    auto centre = [&] { return frame()->getPixel32(160, 120); };
    // Read before the first frame and compared at the end, so one whole-scene search anywhere in
    // between fails the test.
    std::uint64_t scans = world.wholeSceneScans();
    EXPECT_TRUE(near(centre(), {0, 255, 0, 255}));
    // One box is switched off by its component and the other by its object, as both ways must take
    // a drawable out of the lists.
    red->setEnabled(false);
    green->gameObject()->setActive(false);
    EXPECT_TRUE(near(centre(), {0, 0, 255, 255}));
    // They come back in the reverse of their creation order. A list that merely appended would
    // draw red last and show it; scene order still shows green.
    green->gameObject()->setActive(true);
    red->setEnabled(true);
    EXPECT_TRUE(near(centre(), {0, 255, 0, 255}));
    world.destroy(green->gameObject());
    EXPECT_TRUE(near(centre(), {0, 255, 0, 255}));  // gone at the end of the frame
    EXPECT_TRUE(near(centre(), {255, 0, 0, 255}));
    // A box made after the others joins at the end of the order and so covers the red one.
    box({0, 0, 0}, unlit(Color::white));
    EXPECT_TRUE(near(centre(), {255, 255, 255, 255}));
    EXPECT_EQ(world.wholeSceneScans(), scans);
}

TEST_F(RenderTest, ADisabledCameraAskedToRenderDrawsTheNextFrameOnly) {
    box({0, 0, 0}, engine::Material::create(engine::ShaderKind::Unlit, Color::red));
    camera->setEnabled(false);
    // With no camera enabled nothing is drawn, not even the blue clear, so the centre stays black.
    EXPECT_TRUE(near(frame()->getPixel32(160, 120), {0, 0, 0, 255}));
    // The request serves one frame, with clear and box both drawn. It must be used up by that
    // frame, so the flag reads false and the next picture is black again.
    camera->render();
    auto asked = frame();
    EXPECT_TRUE(near(asked->getPixel32(160, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(near(asked->getPixel32(2, 2), {0, 0, 255, 255}));
    EXPECT_FALSE(camera->renderRequested());
    EXPECT_TRUE(near(frame()->getPixel32(160, 120), {0, 0, 0, 255}));
}

}  // namespace
