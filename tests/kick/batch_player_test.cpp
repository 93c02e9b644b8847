#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "engine/graphics/Texture2D.h"

namespace {

struct Part {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Texture2D> texture;  // null for a part without one
};

std::vector<Part> partsOf(engine::GameObject* body) {
    std::vector<Part> out;
    engine::GameObject* model = body->transform()->find(BodyPaths::MODEL)->gameObject();
    for (auto* r : model->getComponentsInChildren<engine::SkinnedMeshRenderer>())
        if (r->gameObject() != model) out.push_back({r->sharedMesh, r->sharedMaterial()->mainTexture()});
    return out;
}

engine::Color32 sample(const engine::Texture2D& t, engine::Vector2 uv) {
    return t.getPixel32(static_cast<int>(uv.x * static_cast<float>(t.width())),
                        static_cast<int>(uv.y * static_cast<float>(t.height())));
}

// Every vertex of the merged body reads in the atlas what it read in its own part's texture: each part
// has its own place, the hands without a texture a white one.
TEST_F(LooksTest, MergedCoordinatesReadEachPartsOwnTextureInTheAtlas) {
    league(16, 2);  // the kit the rig is built in, so the parts' textures stay what they are
    engine::GameObject* b = body(true);
    std::vector<Part> parts = partsOf(b);
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(), [](const Part& p) { return !p.texture; }), 2);
    world.step();
    engine::SkinnedMeshRenderer* r = merged(b);
    ASSERT_TRUE(r && r->sharedMesh);
    auto atlas = r->sharedMaterial()->mainTexture();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->format(), engine::TextureFormat::RGB24);
    std::vector<engine::Matrix4x4> skin;
    EXPECT_TRUE(r->skinMatrices(skin));
    const auto& uv = r->sharedMesh->uv();
    std::size_t at = 0;
    for (const Part& p : parts) {
        for (std::size_t i = 0; i < p.mesh->vertices().size(); ++i, ++at) {
            engine::Color32 want =
                p.texture ? sample(*p.texture, p.mesh->uv()[i]) : engine::Color32{255, 255, 255, 255};
            want.a = 255;
            ASSERT_EQ(sample(*atlas, uv[at]), want) << "vertex " << at;
        }
    }
    EXPECT_EQ(at, uv.size());
    // The parts are gone at the end of the frame; the body is one draw.
    world.step();
    EXPECT_EQ(partsOf(b).size(), 0u);
}

// The second body of a role binds the first one's mesh and atlas without loading its kit; other roles
// and the bodies after clearCache merge their own.
TEST_F(LooksTest, BodiesOfARoleShareOneMeshUntilTheCacheIsCleared) {
    league(16, 2);
    engine::GameObject* first = body(true);
    engine::GameObject* opponent = body(false);
    world.step();
    engine::GameObject* second = body(true);
    world.step();
    EXPECT_EQ(merged(second)->sharedMesh, merged(first)->sharedMesh);
    EXPECT_EQ(merged(second)->sharedMaterial()->mainTexture(),
              merged(first)->sharedMaterial()->mainTexture());
    EXPECT_NE(merged(second)->sharedMaterial(), merged(first)->sharedMaterial());  // materials are per body
    EXPECT_EQ(second->getComponent<SetClothes>()->currentKit, 0);                  // never dressed in a kit
    EXPECT_NE(merged(opponent)->sharedMesh, merged(first)->sharedMesh);
    EXPECT_EQ(BatchPlayer::cachedMeshF, merged(first)->sharedMesh);
    EXPECT_EQ(BatchPlayer::cachedMeshE, merged(opponent)->sharedMesh);
    EXPECT_FALSE(BatchPlayer::cachedMeshK);

    BatchPlayer::clearCache();
    EXPECT_FALSE(BatchPlayer::cachedTexF || BatchPlayer::cachedUvsF || BatchPlayer::cachedMeshE);
    engine::GameObject* third = body(true);
    world.step();
    EXPECT_NE(merged(third)->sharedMesh, merged(first)->sharedMesh);
    EXPECT_EQ(third->getComponent<SetClothes>()->currentKit, 16);
}

// A keeper's body has no clothes or number of its own: it is merged in its own kit and dressed.
TEST_F(LooksTest, ABodyWithoutClothesOrNumberIsMergedAndDressed) {
    engine::GameObject* keeper = buildKeeperBody(world);
    ASSERT_FALSE(keeper->getComponent<SetClothes>());
    ASSERT_FALSE(keeper->getComponent<SetNumber>());
    batchBody(keeper);
    world.step();
    engine::SkinnedMeshRenderer* r = merged(keeper);
    ASSERT_TRUE(r && r->sharedMesh);
    EXPECT_EQ(r->sharedMaterials().size(), 1u);
    EXPECT_TRUE(r->sharedMaterial()->mainTexture());
    EXPECT_EQ(head(keeper)->materialFor(0)->getColor(engine::Material::kSkinColor),
              merged(keeper)->sharedMaterial()->getColor(engine::Material::kSkinColor));
}

}  // namespace
