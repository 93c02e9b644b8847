/*
 * Loads materials from XML files written to a temporary asset folder, and checks bone matrices for
 * a skinned mesh. The material test writes its texture and XML first, clears the cache, then loads
 * by path without extension and compares each value with the text. The skinning test records a
 * bind pose, moves the bones, and follows one point through the resulting matrix.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "services/TempAssets.h"

using engine::Color;
using engine::MaterialAssets;

namespace {

TEST(MaterialAssets, ReadOnceWithTheirValuesAndTextures) {
    TempAssets assets;
    engine::Texture2D pixel(1, 1);
    pixel.setPixel32(0, 0, {9, 9, 9, 255});
    std::vector<std::uint8_t> png = pixel.encodeToPNG();
    // Built from a pair of iterators, the string keeps the zero bytes of the PNG, which a plain C
    // string would end at.
    assets.write("tex/a.png", std::string(png.begin(), png.end()));
    assets.write("mats/a.xml", R"(<material shader="Character" transparent="1">
        <color name="_Color" value="0.5 0.25 1 1"/><float name="_Alpha" value="0.75"/>
        <int name="_StartFrame" value="8"/>
        <texture name="_MainTex" path="tex/a" filter="point" wrap="clamp" scale="2 3" offset="0.5 0"/>
        </material>)");
    assets.write("mats/bad.xml", R"(<material shader="Glass"/>)");
    // A texture that can't be found fails the whole material rather than leaving it without one.
    assets.write("mats/lost.xml", R"(<material><texture name="_MainTex" path="tex/none"/></material>)");
    // The cache is shared by the whole process. Clearing it before the first load and again at the
    // end keeps materials from outliving the temporary files they came from.
    MaterialAssets::clearCache();
    auto m = MaterialAssets::load("mats/a");
    ASSERT_TRUE(m);
    EXPECT_EQ(m, MaterialAssets::load("mats/a"));
    EXPECT_EQ(m->shader, engine::ShaderKind::Character);
    EXPECT_TRUE(m->transparent);
    EXPECT_EQ(m->color(), (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_FLOAT_EQ(m->getFloat("_Alpha"), 0.75f);
    EXPECT_EQ(m->getInt("_StartFrame"), 8);
    ASSERT_TRUE(m->mainTexture());
    // The material holds the very texture that texture() hands out, so the point filter set from
    // its XML is seen by other users of that path.
    EXPECT_EQ(m->mainTexture(), MaterialAssets::texture("tex/a"));
    EXPECT_EQ(m->mainTexture()->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(m->mainTextureScale.y, 3.0f);
    EXPECT_TRUE(MaterialAssets::exists("mats/a"));
    EXPECT_FALSE(MaterialAssets::exists("mats/none"));
    EXPECT_FALSE(MaterialAssets::load("mats/bad"));
    EXPECT_FALSE(MaterialAssets::load("mats/lost"));
    EXPECT_FALSE(MaterialAssets::load("mats/none"));
    MaterialAssets::clearCache();
}

TEST(SkinnedMeshRenderer, BonesTakeTheirVerticesFromTheBindPoseToWhereTheyAre) {
    engine::World world;
    auto* root = world.createObject("root");
    auto* bone = world.createObject("bone");
    bone->transform()->setParent(root->transform(), false);
    bone->transform()->setLocalPosition({0, 1, 0});
    auto mesh = engine::primitives::box();
    mesh->setBoneIndices(std::vector<std::uint16_t>(mesh->vertices().size(), 0));
    // Taken while the bone stands at (0, 1, 0) and the root at the origin, so this bind pose
    // lowers points by 1.
    mesh->setBindposes({bone->transform()->worldToLocalMatrix()});
    auto* skin = root->addComponent<engine::SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    std::vector<engine::Matrix4x4> out;
    EXPECT_FALSE(skin->skinMatrices(out));  // no bones yet
    skin->bones = {bone->transform()};
    root->transform()->setPosition({3, 0, 0});
    bone->transform()->setLocalPosition({0, 2, 0});
    ASSERT_TRUE(skin->skinMatrices(out));
    // The origin becomes (0, -1, 0) in the bone's space. The bone now stands at (3, 2, 0), root
    // and local position added, which gives (3, 1, 0).
    engine::Vector3 moved = out[0].multiplyPoint3x4({0, 0, 0});
    EXPECT_TRUE(engine::Vector3::Approximately(moved, {3, 1, 0}, 1e-5f));
    // The renderer still lists this bone, so a destroyed one has to be noticed and reported as
    // false.
    world.destroyImmediate(bone);
    EXPECT_FALSE(skin->skinMatrices(out));
}

}  // namespace
