/*
 * Packs small textures into one atlas and joins box meshes into one mesh, then checks the results
 * by arithmetic on sizes, offsets and sampled values. The source textures are single-coloured, so
 * one texel read through a returned rectangle tells whose pixels lie there. The mesh tests give
 * their boxes known bones and colours, combine them, and look mainly at the first element of the
 * second piece, which sits at the vertex count of the first. That is where a wrong offset in
 * vertices, indices or bones shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshCombine.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureAtlas.h"

using engine::Color32;
using engine::Rect;
using engine::Texture2D;
using engine::Vector3;

namespace {

std::shared_ptr<Texture2D> filled(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->setPixel32(x, y, c);
    return t;
}

// Goes from a place inside a rectangle, with u and v running from 0 to 1, to an atlas texel. The
// rectangle is in fractions of the atlas, so the sum is scaled by the atlas size and then cut down
// to a whole number. At u = 1 it would land on the texel just past the rectangle, so callers stay
// below that.
Color32 at(const Texture2D& atlas, const Rect& r, float u, float v) {
    return atlas.getPixel32(static_cast<int>((r.x + r.width * u) * static_cast<float>(atlas.width())),
                            static_cast<int>((r.y + r.height * v) * static_cast<float>(atlas.height())));
}

// Every texture keeps its own place: in order, inside the atlas, apart from the others and holding its
// own pixels, a missing one included.
TEST(TextureAtlas, EachTextureGetsItsOwnRectangleInOrder) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // The null entry must still get a rectangle, or the ones after it would no longer line up with
    // their textures by index. It shows up below as a white patch one texel wide.
    std::vector<std::shared_ptr<Texture2D>> parts = {filled(64, 64, red), nullptr, filled(32, 128, green),
                                                     filled(16, 8, blue)};
    Texture2D atlas(1024, 1024, engine::TextureFormat::RGB24);
    std::vector<Rect> rects = engine::packTextures(atlas, parts, 0, 1024);
    ASSERT_EQ(rects.size(), parts.size());
    EXPECT_EQ(atlas.format(), engine::TextureFormat::RGB24);
    // The four parts cover 4096 + 1 + 4096 + 128 = 8321 texels, so a 128 x 128 atlas has area
    // enough and 256 leaves room for loose packing.
    EXPECT_LE(atlas.width(), 256);  // as large as needed, not the largest allowed
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].xMin(), 0.0f);
        EXPECT_GE(rects[i].yMin(), 0.0f);
        EXPECT_LE(rects[i].xMax(), 1.0f);
        EXPECT_LE(rects[i].yMax(), 1.0f);
        // Starting at i + 1 compares each pair once and keeps a rectangle from being tested
        // against itself.
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].overlaps(rects[j])) << i << " and " << j;
    }
    EXPECT_FLOAT_EQ(rects[0].width * static_cast<float>(atlas.width()), 64.0f);
    EXPECT_FLOAT_EQ(rects[1].width * static_cast<float>(atlas.width()), 1.0f);
    EXPECT_EQ(at(atlas, rects[0], 0.5f, 0.5f), red);
    EXPECT_EQ(at(atlas, rects[1], 0.5f, 0.5f), (Color32{255, 255, 255, 255}));
    // Samples away from the centre catch a rectangle of the wrong extent: in this 32 x 128 part,
    // 0.1 and 0.9 fall about 3 texels in and 115 up.
    EXPECT_EQ(at(atlas, rects[2], 0.1f, 0.9f), green);
    EXPECT_EQ(at(atlas, rects[3], 0.9f, 0.1f), blue);
}

TEST(TextureAtlas, TexturesTooLargeTogetherAreHalvedUntilTheyFit) {
    // Two 512 x 512 textures hold 524288 texels, twice what a 512 x 512 atlas can. Halved to 256 a
    // side they fit next to each other, and each then spans 256 / 512 = 0.5 of the width.
    std::vector<std::shared_ptr<Texture2D>> parts = {filled(512, 512, {1, 2, 3, 255}),
                                                     filled(512, 512, {4, 5, 6, 255})};
    // The starting size is far too small on purpose: packing resizes the atlas it is given.
    Texture2D atlas(4, 4, engine::TextureFormat::RGB24);
    std::vector<Rect> rects = engine::packTextures(atlas, parts, 0, 512);
    EXPECT_EQ(atlas.width(), 512);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FALSE(rects[0].overlaps(rects[1]));
    EXPECT_FLOAT_EQ(rects[0].width, 0.5f);
    EXPECT_EQ(at(atlas, rects[1], 0.5f, 0.5f), (Color32{4, 5, 6, 255}));
}

// Two boxes on bones of their own: the second's vertices, triangles and bones come after the first's,
// and the matrices move positions and bind poses alike.
TEST(MeshCombine, PiecesFollowEachOtherWithTheirSubMeshesMergedOrKept) {
    auto a = engine::primitives::box();
    auto b = engine::primitives::box({2, 2, 2});
    // Bone 1 rather than 0 for each vertex, so that a shift by the bones of the first box can be
    // told from an index left as it was.
    b->setBoneIndices(std::vector<std::uint16_t>(b->vertices().size(), 1));
    b->setBindposes({engine::Matrix4x4::identity, engine::Matrix4x4::Translate({0, 5, 0})});
    b->setColors(std::vector<engine::Color>(b->vertices().size(), engine::Color::red));
    const std::size_t na = a->vertices().size();
    engine::Mesh merged;
    // The first flag merges the sub-meshes into one and the second applies the matrices. The call
    // further down passes false for both and gets two sub-meshes with unmoved vertices.
    engine::combineMeshes(
        merged, {{a, 0, engine::Matrix4x4::identity}, {b, 0, engine::Matrix4x4::Translate({10, 0, 0})}}, true,
        true);
    ASSERT_TRUE(merged.isDrawable());
    EXPECT_EQ(merged.subMeshCount(), 1);
    EXPECT_EQ(merged.vertices().size(), na + b->vertices().size());
    EXPECT_EQ(merged.triangles(0).size(), a->triangles(0).size() + b->triangles(0).size());
    // Indices of the second box are raised by na, since they counted from its own first vertex.
    EXPECT_EQ(merged.triangles(0)[a->triangles(0).size()], b->triangles(0)[0] + na);
    EXPECT_FLOAT_EQ(merged.vertices()[na].x, b->vertices()[0].x + 10.0f);
    EXPECT_EQ(merged.colors()[0], engine::Color::white);  // the first box had none
    EXPECT_EQ(merged.colors()[na], engine::Color::red);
    // The rigid box takes bone 0; the skinned one's bones 0 and 1 become 1 and 2.
    ASSERT_EQ(merged.bindposes().size(), 3u);
    EXPECT_EQ(merged.boneIndices()[0], 0);
    EXPECT_EQ(merged.boneIndices()[na], 2);
    // A bind pose takes a vertex from mesh space to bone space. The vertices moved by 10 along x,
    // so the bind pose has to take that move back out, or the skinned box would be displaced once
    // its bone is applied.
    Vector3 rest = merged.bindposes()[2].multiplyPoint3x4(merged.vertices()[na]);
    Vector3 want = b->bindposes()[1].multiplyPoint3x4(b->vertices()[0]);
    EXPECT_TRUE(Vector3::Approximately(rest, want, 1e-4f));

    engine::Mesh kept;
    // A box has only sub-mesh 0, so asking for sub-mesh 3 adds nothing and leaves two of the three
    // pieces.
    engine::combineMeshes(kept, {{a, 0, {}}, {b, 0, {}}, {b, 3, {}}}, false, false);
    EXPECT_EQ(kept.subMeshCount(), 2);  // the missing sub-mesh is skipped
    EXPECT_FLOAT_EQ(kept.vertices()[na].x, b->vertices()[0].x);
}

// A blended piece keeps its second bones past the bones before it; a rigid one beside it blends with none.
TEST(MeshCombine, SecondBonesShiftWithTheirPieceAndRigidPiecesGetNone) {
    auto rigid = engine::primitives::box();
    rigid->setBoneIndices(std::vector<std::uint16_t>(rigid->vertices().size(), 0));
    rigid->setBindposes({engine::Matrix4x4::identity});
    auto blended = engine::primitives::box();
    const std::size_t n = blended->vertices().size();
    blended->setBoneIndices(std::vector<std::uint16_t>(n, 0));
    // Each vertex follows bone 0 and, with a weight of 0.25, bone 1 as well.
    blended->setSecondBones(std::vector<engine::Mesh::SecondBone>(n, {1, 0.25f}));
    blended->setBindposes({engine::Matrix4x4::identity, engine::Matrix4x4::identity});
    engine::Mesh merged;
    engine::combineMeshes(merged, {{rigid, 0, {}}, {blended, 0, {}}}, true, false);
    ASSERT_TRUE(merged.isDrawable());
    ASSERT_EQ(merged.secondBones().size(), rigid->vertices().size() + n);
    EXPECT_EQ(merged.secondBones()[0].weight, 0.0f);
    // The rigid box brings one bind pose, so second bone 1 becomes 1 + 1 = 2.
    EXPECT_EQ(merged.secondBones().back().index, 2);
    EXPECT_EQ(merged.secondBones().back().weight, 0.25f);

    // With two bind poses the valid bone numbers are 0 and 1, which makes 2 the first one out of
    // range.
    blended->setSecondBones(std::vector<engine::Mesh::SecondBone>(n, {2, 0.5f}));
    EXPECT_FALSE(blended->isDrawable()) << "a second bone past the bind poses";
}

}  // namespace
