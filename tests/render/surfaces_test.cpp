/*
 * Draws small scenes in a real window and compares single pixels with the colours expected there.
 * The fixture opens the window, hands a renderer to the world and sets a camera at z -5 before a
 * blue background, so blue means that nothing was drawn. Each test then builds its objects, takes
 * a picture with frame() and looks up world points in it through pixelAt(). Render settings and
 * screen state are shared beyond one world, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include "FrameCapture.h"

#include <cstdlib>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshCombine.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;

namespace {

// The surfaces the looks draw with: skins on bones, second materials over a mesh, characters tinted
// per renderer, flipbooks and a screen effect. Ambient light alone, white, so colours come out as set.
class SurfacesTest : public ::testing::Test {
protected:
    // The window is opened before the renderer is created, as OpenGL needs a context to work in.
    // Without a display or a window the test is skipped rather than failed.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        window = engine::Window::open("surfaces test", 320, 240);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        renderer = world.addSystem(std::move(made));
        engine::RenderSettings::setAmbientLight(Color::white);
        engine::GameObject* cam = world.createObject("cam");
        camera = cam->addComponent<engine::Camera>();
        camera->backgroundColor = Color::blue;
        cam->transform()->setPosition({0, 0, -5});
    }
    // GoogleTest runs this after a skipped SetUp too, when renderer and camera may still be null,
    // so it touches neither.
    void TearDown() override {
        engine::RenderSettings::reset();
        engine::Screen::reset();
    }

    std::shared_ptr<engine::Texture2D> frame() { return captureFrame(world, *window, *renderer, "surfaces"); }

    // The point should lie on the visible surface, hence the front face's z in the calls:
    // perspective would shift a point deeper inside the box. It must also be in view, since the
    // pixel is not checked against the picture's size.
    Color32 pixelAt(const std::shared_ptr<engine::Texture2D>& image, Vector3 at) {
        Vector3 s = camera->worldToScreenPoint(at);
        return image->getPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Compares channel by channel and ignores alpha. With the default tolerance 245 matches 255,
    // and 244 does not.
    static bool near(Color32 a, Color32 b, int tolerance = 10) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    static std::shared_ptr<engine::Texture2D> solid(int w, int h, Color32 c) {
        auto t = std::make_shared<engine::Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->setPixel32(x, y, c);
        return t;
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

// A box skinned to a bone draws where the bone is, whatever the renderer's own place; a second material
// draws the mesh again, here a decal on the front face only.
TEST_F(SurfacesTest, SkinFollowsItsBoneAndASecondMaterialDrawsOverIt) {
    engine::GameObject* bone = world.createObject("bone");
    auto mesh = engine::primitives::box({1, 1, 1});
    std::vector<engine::Vector2> uv2;
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        bool front = mesh->normals()[i].z < -0.5f;  // the face toward the camera
        engine::Vector3 v = mesh->vertices()[i];
        // Stretches the face's 0 to 1 into -0.5 to 1.5, so the texture's own 0 to 1 covers only
        // the middle half, from -0.25 to 0.25 on the box. The other faces get -1 throughout, which
        // lies outside the texture.
        uv2.push_back(front ? engine::Vector2{v.x + 0.5f, v.y + 0.5f} * 2.0f - engine::Vector2{0.5f, 0.5f}
                            : engine::Vector2{-1, -1});
    }
    mesh->setUv2(uv2);
    // Every vertex hangs on bone 0. The identity bind pose means that the vertices are already
    // given in that bone's space.
    mesh->setBoneIndices(std::vector<std::uint16_t>(mesh->vertices().size(), 0));
    mesh->setBindposes({engine::Matrix4x4::identity});
    engine::GameObject* body = world.createObject("body");
    // Well away from the bone, so a skin wrongly drawn at its renderer would show up as a box
    // here.
    body->transform()->setPosition({-2, 0, 0});
    auto* skin = body->addComponent<engine::SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = {bone->transform()};
    auto decal = Material::create(ShaderKind::Decal, Color::green);
    decal->transparent = true;
    decal->setMainTexture(solid(4, 4, {255, 255, 255, 255}));
    skin->setSharedMaterials({Material::create(ShaderKind::Unlit, Color::red), decal});
    bone->transform()->setPosition({1.2f, 0, 0});

    auto image = frame();
    EXPECT_TRUE(near(pixelAt(image, {1.2f, 0, -0.5f}), {0, 255, 0, 255}));              // the decal's middle
    // At 0.45 from the middle the second coordinates are 0.95 * 2 - 0.5 = 1.4, beyond the decal,
    // so the red base shows.
    EXPECT_TRUE(near(pixelAt(image, {1.2f + 0.45f, 0.45f, -0.5f}), {255, 0, 0, 255}));  // outside it
    EXPECT_TRUE(near(pixelAt(image, {-2, 0, -0.5f}), {0, 0, 255, 255}));  // nothing at the renderer
}

// A vertex blended half and half between a bone that moved and one that stayed lands midway.
TEST_F(SurfacesTest, ABlendedVertexFollowsBothItsBonesByItsWeight) {
    engine::GameObject* still = world.createObject("still");
    engine::GameObject* moved = world.createObject("moved");
    auto mesh = engine::primitives::box({0.5f, 0.5f, 0.5f});
    const std::size_t n = mesh->vertices().size();
    mesh->setBoneIndices(std::vector<std::uint16_t>(n, 0));
    // Bone 1 gets weight 0.5 and bone 0 keeps the other half: 0 * 0.5 + 2.4 * 0.5 puts the box at
    // x 1.2. It spans 0.95 to 1.45 there, clear of both bones' own places.
    mesh->setSecondBones(std::vector<engine::Mesh::SecondBone>(n, {1, 0.5f}));
    mesh->setBindposes({engine::Matrix4x4::identity, engine::Matrix4x4::identity});
    auto* skin = world.createObject("body")->addComponent<engine::SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = {still->transform(), moved->transform()};
    skin->setSharedMaterial(Material::create(ShaderKind::Unlit, Color::red));
    moved->transform()->setPosition({2.4f, 0, 0});

    auto image = frame();
    EXPECT_TRUE(near(pixelAt(image, {1.2f, 0, -0.25f}), {255, 0, 0, 255}));  // midway
    EXPECT_TRUE(near(pixelAt(image, {0, 0, -0.25f}), {0, 0, 255, 255}));     // not left behind
    EXPECT_TRUE(near(pixelAt(image, {2.4f, 0, -0.25f}), {0, 0, 255, 255}));  // nor carried along
}

// Cloth takes "_Color", skin "_SkinColor"; a property block changes one renderer's skin alone.
TEST_F(SurfacesTest, CharacterSurfaceTintsClothAndSkinPerRenderer) {
    auto cloth = engine::primitives::box({1, 1, 1});
    auto skinPart = engine::primitives::box({1, 1, 1});
    // Zero alpha in the vertex colours is what marks this part as skin; the cloth box is left
    // without colours of its own.
    skinPart->setColors(std::vector<Color>(skinPart->vertices().size(), Color{1, 1, 1, 0}));
    auto two = std::make_shared<engine::Mesh>();
    // One mesh holds both parts, cloth from x -1.1 to -0.1 and skin from 0.1 to 1.1, so a single
    // material has to tell them apart.
    engine::combineMeshes(*two, {{cloth, 0, engine::Matrix4x4::Translate({-0.6f, 0, 0})},
                                 {skinPart, 0, engine::Matrix4x4::Translate({0.6f, 0, 0})}});
    auto m = Material::create(ShaderKind::Character, Color::red);
    m->setColor(Material::kSkinColor, Color{1, 1, 0, 1});
    auto make = [&](float y) {
        engine::GameObject* go = world.createObject("character");
        go->transform()->setPosition({0, y, 0});
        go->addComponent<engine::MeshFilter>()->mesh = two;
        auto* r = go->addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(m);
        return r;
    };
    make(0.8f);
    engine::MeshRenderer* other = make(-0.8f);
    engine::MaterialPropertyBlock block;
    block.setColor(Material::kSkinColor, Color::white);
    // Both rows share the material, so the upper one must stay yellow. The block carries only the
    // skin colour, so the lower row's cloth must stay red.
    other->setPropertyBlock(block);

    auto image = frame();
    EXPECT_TRUE(near(pixelAt(image, {-0.6f, 0.8f, -0.5f}), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(image, {0.6f, 0.8f, -0.5f}), {255, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(image, {-0.6f, -0.8f, -0.5f}), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(image, {0.6f, -0.8f, -0.5f}), {255, 255, 255, 255}));
}

// The material is built once with the object, and the same one is handed out at every call.
struct Lines : engine::ScreenEffect {
    std::shared_ptr<Material> material = [] {
        auto m = Material::create(ShaderKind::ScanLines, Color::black);
        m->setFloat(Material::kAlpha, 1.0f);
        return m;
    }();
    std::shared_ptr<Material> screenMaterial() override { return material; }
};

// A strip of two frames, red then green: the start frame picks one. Scan lines darken the picture.
TEST_F(SurfacesTest, FlipbookShowsItsStartFrameAndScanLinesDarkenThePicture) {
    auto strip = solid(2, 1, {255, 0, 0, 255});
    strip->setPixel32(1, 0, {0, 255, 0, 255});
    // Point filtering keeps the two one-pixel frames from blending into each other.
    strip->filterMode = engine::FilterMode::Point;
    auto m = Material::create(ShaderKind::Flipbook, Color::white);
    m->setMainTexture(strip);
    m->setFloat(Material::kFrame, 2);
    // A rate of 0 stops the animation, so the picture depends on the start frame alone and not on
    // the time of drawing.
    m->setFloat(Material::kFrameRate, 0);
    engine::GameObject* go = world.createObject("crowd");
    go->addComponent<engine::MeshFilter>()->mesh = engine::primitives::box({2, 2, 2});
    auto* r = go->addComponent<engine::MeshRenderer>();
    r->setSharedMaterial(m);
    EXPECT_TRUE(near(pixelAt(frame(), {0, 0, -1}), {255, 0, 0, 255}));
    engine::MaterialPropertyBlock block;
    block.setInt(Material::kStartFrame, 1);
    // The shared material is left alone; the choice of frame belongs to this renderer.
    r->setPropertyBlock(block);
    EXPECT_TRUE(near(pixelAt(frame(), {0, 0, -1}), {0, 255, 0, 255}));

    camera->gameObject()->addComponent<Lines>();
    auto dark = frame();
    int darker = 0;
    // Forty rows of the middle column, which is x 160 of 320. All of them must drop below 200, not
    // just every other line, where the centre was near 255 before the effect.
    for (int y = 100; y < 140; ++y)
        darker += dark->getPixel32(160, y).g < 200;
    EXPECT_EQ(darker, 40);
}

// The interface is drawn after the cameras with whatever surface the last of them left: a decal last in
// the scene must not turn the screens over it white (as after the first run's replay).
TEST_F(SurfacesTest, TheInterfaceDrawsPlainlyWhateverSurfaceCameLast) {
    auto decal = Material::create(ShaderKind::Decal, Color::green);
    decal->transparent = true;
    decal->setMainTexture(solid(4, 4, {255, 255, 255, 255}));
    engine::GameObject* box = world.createObject("box");
    box->addComponent<engine::MeshFilter>()->mesh = engine::primitives::box({1, 1, 1});
    // The only mesh in the scene, so the decal is the last surface drawn before the interface.
    box->addComponent<engine::MeshRenderer>()->setSharedMaterial(decal);
    engine::GameObject* screen = world.createObject("screen");
    screen->addComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::create("panel");
    auto* rect = panel->addComponent<engine::RectTransform>();
    panel->transform()->setParent(screen->transform(), false);
    // With no extra size the panel fills its anchors, a quarter of the screen each way: 80 by 60
    // pixels from the lower left corner. Pixel (20, 20) is inside it and (300, 220) far outside.
    rect->setAnchors({0, 0}, {0.25f, 0.25f});
    rect->setSizeDelta({0, 0});
    panel->addComponent<engine::Image>()->color = Color::red;
    engine::Canvas::forceUpdateCanvases();

    auto image = frame();
    EXPECT_TRUE(near(image->getPixel32(20, 20), {255, 0, 0, 255}));
    // Still the camera's background, so the panel has not spread over the whole picture.
    EXPECT_TRUE(near(image->getPixel32(300, 220), {0, 0, 255, 255}));
}

}  // namespace
