/*
 * Checks what reaches the screen from materials, trails, lines and text, without drawing anything.
 * Most tests build a small world, set up a component, and then either run frames or call
 * buildGeometry with a camera and inspect the mesh it fills. Expected positions follow from the
 * object's transform plus the component's own settings. The font and UTF-8 tests need no world and
 * work on layouts, atlas texels and code points directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/graphics/Utf8.h"

using engine::Color;
using engine::Material;
using engine::Vector3;

namespace {

TEST(Materials, OwnCopyLeavesTheSharedOneAndBlocksOverrideForOneRenderer) {
    engine::World world;
    auto shared = Material::create(engine::ShaderKind::Lit, Color::red);
    shared->setFloat("_Alpha", 0.5f);
    auto* a = world.createObject("a")->addComponent<engine::MeshRenderer>();
    auto* b = world.createObject("b")->addComponent<engine::MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // Asking for material() gives this renderer a copy of its own, so the colour set here reaches
    // neither the shared material nor the other renderer.
    a->material()->setColor(Color::blue);
    EXPECT_EQ(shared->color(), Color::red);
    EXPECT_EQ(b->materialFor(0)->color(), Color::red);
    EXPECT_EQ(a->materialFor(0)->color(), Color::blue);
    // A second copy would drop changes made through the first, hence the same pointer both times.
    EXPECT_EQ(a->material(), a->material());  // copied once
    EXPECT_EQ(a->materialFor(0)->getFloat("_Alpha"), 0.5f);
    EXPECT_EQ(shared->getFloat("_Missing"), 0.0f);

    engine::MaterialPropertyBlock block;
    block.setColor(Material::kColor, Color::green);
    // A property block sits on the renderer and leaves the material alone, so green is read from
    // the block while the shared colour stays red.
    b->setPropertyBlock(block);
    EXPECT_EQ(b->propertyBlock().getColor(Material::kColor), Color::green);
    EXPECT_EQ(shared->color(), Color::red);
    // Setting an empty block is how an override is removed.
    b->setPropertyBlock({});
    EXPECT_FALSE(b->hasPropertyBlock());
    // Sub-meshes past the list take the last material; none at all takes the default.
    b->setSharedMaterials({shared, Material::create(engine::ShaderKind::Unlit, Color::white)});
    // The list has two entries, so index 5 falls back to the second, the unlit one.
    EXPECT_EQ(b->materialFor(5)->shader, engine::ShaderKind::Unlit);
    b->setSharedMaterials({});
    EXPECT_EQ(b->materialFor(0), Material::defaultLit());
}

// Moves half a unit along world x in each update, so the position after n frames is n * 0.5 and
// recorded points can be worked out by hand.
struct Mover : engine::Component {
    void update() override { transform()->translate({0.5f, 0, 0}, engine::Space::World); }
};

TEST(TrailRenderer, RecordsAsTheObjectMovesAndForgetsAfterItsTime) {
    engine::World world;
    engine::GameObject* go = world.createObject("ball");
    go->addComponent<Mover>();
    auto* trail = go->addComponent<engine::TrailRenderer>();
    trail->time = 0.1f;  // six frames
    world.runFrames(3);
    ASSERT_EQ(trail->points().size(), 3u);
    // Three updates give 3 * 0.5 = 1.5. The newest point has that position, so the trail records
    // after the move of the same frame.
    EXPECT_EQ(trail->points().back().position, (Vector3{1.5f, 0, 0}));
    world.runFrames(10);
    EXPECT_EQ(trail->points().size(), 7u);  // this frame's and the six before
    // After 13 frames the seven points left are those of frames 7 to 13, and the oldest lies at 7
    // * 0.5 = 3.5.
    EXPECT_EQ(trail->points().front().position.x, 3.5f);
    // Nothing new is added from here on, and the last point, from frame 13, is seven frames old at
    // the end of the next run, one more than it may live.
    trail->emitting = false;
    world.runFrames(7);
    EXPECT_TRUE(trail->points().empty());
}

TEST(LineRenderer, StripHasTheWidthAskedAtEachEndAndFacesTheCamera) {
    engine::World world;
    auto* cam = world.createObject("cam")->addComponent<engine::Camera>();
    cam->transform()->setPosition({0, 0, -10});
    engine::GameObject* go = world.createObject("line");
    go->transform()->setPosition({0, 1, 0});
    auto* line = go->addComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->positions = {{-2, 0, 0}, {2, 0, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->endColor = Color::clear;
    engine::Mesh out;
    ASSERT_TRUE(line->buildGeometry(*cam, out));
    // Each point of the line gives two vertices, one on either side: 0 and 1 belong to the start,
    // 2 and 3 to the end.
    const auto& v = out.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(Vector3::Distance(v[0], v[1]), 0.2f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(v[2], v[3]), 0.6f, 1e-5f);
    EXPECT_NEAR((v[0] + v[1]).y * 0.5f, 1.0f, 1e-5f);  // local points moved with the object
    // Spread across the line and across the view from the eye, never along them.
    Vector3 side = v[1] - v[0], eye = cam->transform()->position();
    EXPECT_NEAR(Vector3::Dot(side, Vector3::right), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(side, (eye - (v[0] + v[1]) * 0.5f).normalized()), 0.0f, 1e-5f);
    EXPECT_EQ(out.colors()[3], Color::clear);
    // A single point has no direction to build a strip along, so there is no geometry.
    line->positions.resize(1);
    EXPECT_FALSE(line->buildGeometry(*cam, out));
}

TEST(Font, LatinFromDejaVuCjkFromTheFallbackAndLinesStackDown) {
    auto font = engine::Font::defaultFont();
    ASSERT_TRUE(font) << "fonts-dejavu-core and fonts-droid-fallback are installed by scripts/setup";
    EXPECT_TRUE(font->hasGlyph(U'A'));
    EXPECT_TRUE(font->hasGlyph(U'\u4E2D'));  // 中
    EXPECT_TRUE(font->glyph(U'\u4E2D').visible);
    // A space draws nothing but must still move the pen, or words would run together.
    EXPECT_FALSE(font->glyph(U' ').visible);
    EXPECT_GT(font->glyph(U' ').advance, 0.0f);

    engine::Font::Layout one = font->layout("Goal");
    ASSERT_EQ(one.quads.size(), 4u);
    EXPECT_GT(one.size.x, 1.0f);
    EXPECT_LT(one.quads[0].max.x, one.quads[3].min.x + 1e-3f);
    // The line break gets no quad of its own: quads 0 to 3 are "Goal", 4 and 5 are "in". The 1.0
    // aligns lines to the right.
    engine::Font::Layout two = font->layout("Goal\nin", 1.0f);
    EXPECT_NEAR(two.size.y, 2.0f * font->lineHeight(), 1e-5f);
    EXPECT_LT(two.quads[4].max.y, two.quads[0].min.y);  // the second line is below
    // The slack of 0.2 allows for the blank margin between a glyph's ink and its advance.
    EXPECT_NEAR(two.quads[5].max.x, two.size.x, 0.2f);  // right-aligned to the wider line
    // A glyph sits upright in the atlas where its uv points: a T's bar is on its top row.
    const auto& g = font->glyph(U'T');
    auto atlas = font->atlas();
    // Rounds instead of cutting off, because a fraction such as 37 / width times the width can
    // come out a hair below 37 in floats.
    auto px = [&](float u) { return static_cast<int>(std::lround(u * static_cast<float>(atlas->width()))); };
    // Counts the texels with some alpha in one atlas row, over the columns of the glyph.
    auto inked = [&](int row) {
        int n = 0;
        for (int x = px(g.uv.xMin()); x < px(g.uv.xMax()); ++x)
            n += atlas->getPixel32(x, row).a > 0;
        return n;
    };
    // The upper edge is exclusive, so the top row is one below it. Rows count upward, and a glyph
    // stored upside down would put the narrow stem where the wide bar is expected.
    int bottom = px(g.uv.yMin()), top = px(g.uv.yMax()) - 1;
    EXPECT_GT(inked(top), 3 * inked(bottom));
    EXPECT_GT(inked(bottom), 0);
}

TEST(TextMesh, QuadsSitOnTheAnchorInTheObjectsPlane) {
    engine::World world;
    auto* cam = world.createObject("cam")->addComponent<engine::Camera>();
    engine::GameObject* go = world.createObject("label");
    go->transform()->setPosition({0, 0, 5});
    auto* text = go->addComponent<engine::TextMesh>();
    text->text = "GOAL";
    text->characterSize = 0.5f;
    text->anchor = engine::TextAnchor::LowerLeft;
    engine::Mesh out;
    ASSERT_TRUE(text->buildGeometry(*cam, out));
    // Four letters with four corners each.
    EXPECT_EQ(out.vertices().size(), 16u);
    engine::Bounds b = out.bounds();
    // Anchored at the lower left, the text grows right and up from the object, with 0.05 of slack
    // for glyphs that overhang their origin.
    EXPECT_GE(b.min().x, -0.05f);
    EXPECT_GE(b.min().y, -0.05f);
    EXPECT_NEAR(b.center.z, 5.0f, 1e-5f);
    // No font was set on the component, so its texture is the atlas of the default font.
    EXPECT_EQ(text->textureOverride(), engine::Font::defaultFont()->atlas());
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(engine::decodeUtf8("a\xC3\xA9\xE4\xB8\xAD"),
              (std::vector<char32_t>{U'a', U'\u00E9', U'\u4E2D'}));
    // The first two bytes of a three-byte sequence: each stray byte gets its own replacement, not
    // one for the whole sequence.
    EXPECT_EQ(engine::decodeUtf8("\xE4\xB8"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(engine::decodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // overlong '/'
    // These three bytes would encode the surrogate U+D800, which UTF-8 forbids. Decoding picks up
    // again at the plain letter after them.
    EXPECT_EQ(engine::decodeUtf8("\xED\xA0\x80x"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD, U'x'}));
}

}  // namespace
