#include "content/Stadium.h"

#include <string>
#include <vector>

#include "content/ContentUtil.h"
#include "core/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "kick/FiledLoader.h"
#include "kick/GroundManager.h"
#include "kick/StadiumParts.h"
#include "kick/TestCrowd.h"
#include "ui/match/BiilboardText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kTiers = 9;
constexpr float kTierRise = 0.8f;
constexpr float kTierDepth = 1.3f;
constexpr float kCrowdTile = 2.4f;  // metres of one flipbook tile, four people
constexpr float kCrowdHeight = 1.2f;
constexpr Color kConcrete{0.55f, 0.56f, 0.6f, 1};

// One stand: its tiers rising away from the pitch along `back`, `width` wide along `across`, starting at
// `front` on the ground. Tier boxes go under `stands`, crowd rows under `crowd`, the seat collider on the
// front tier.
struct Stand {
    Vector3 front;
    Vector3 back;    // unit, away from the pitch
    Vector3 across;  // unit, along the stand
    float width;
};

// A quad facing the pitch, width wide, its uv.x counting crowd tiles so the strip repeats along it.
std::shared_ptr<engine::Mesh> crowdRow(float width) {
    auto mesh = std::make_shared<engine::Mesh>("crowd row");
    const float h = kCrowdHeight, w = width * 0.5f, tiles = width / kCrowdTile;
    mesh->setVertices({{-w, 0, 0}, {-w, h, 0}, {w, h, 0}, {w, 0, 0}});
    mesh->setNormals(std::vector<Vector3>(4, Vector3::back));
    mesh->setUv({{0, 0}, {0, 1}, {tiles, 1}, {tiles, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

void stand(engine::World& world, const Stand& s, GameObject* stands, GameObject* crowd,
           const std::shared_ptr<engine::Material>& crowdMat,
           const std::shared_ptr<engine::Material>& concrete) {
    const engine::Quaternion facing = engine::Quaternion::LookRotation(s.back, Vector3::up);
    for (int t = 0; t < kTiers; ++t) {
        const float height = kTierRise * static_cast<float>(t + 1);
        const Vector3 centre =
            s.front + s.back * (kTierDepth * (static_cast<float>(t) + 0.5f)) + Vector3{0, height * 0.5f, 0};
        GameObject* tier = meshObject(world, "tier", engine::primitives::box({s.width, height, kTierDepth}),
                                      concrete, stands->transform());
        tier->transform()->setPosition(centre);
        tier->transform()->setRotation(facing);
        GameObject* row = meshObject(world, "crowdRow", crowdRow(s.width), crowdMat, crowd->transform());
        row->transform()->setPosition(s.front + s.back * (kTierDepth * static_cast<float>(t) + 0.4f) +
                                      Vector3{0, height - kTierRise, 0});
        row->transform()->setRotation(facing);
        row->addComponent<CorwdRot>();
    }
    GameObject* seats = childObject(world, "seats", stands->transform(), {0, 0, 0});
    seats->transform()->setPosition(s.front + s.back * (kTierDepth * kTiers * 0.5f) +
                                    Vector3{0, kTierRise * kTiers * 0.5f, 0});
    seats->transform()->setRotation(facing);
    seats->addComponent<engine::BoxCollider>()->setSize({s.width, kTierRise * kTiers, kTierDepth * kTiers});
    seats->addComponent<SeatCollider>();
}

constexpr int kBoardKinds = 3;
constexpr float kBoardHeight = 0.9f;
constexpr float kBoardWidth = 10.0f;

// A board's face towards the pitch. Its uv.x runs over two widths of the texture, which holds its text once
// amid ground and is clamped at its edges: the board's start (an offset of 0 to 1) moves the text along the
// face and never past its ends. uv.y covers the whole height (the material shows one half of the texture).
std::shared_ptr<engine::Mesh> boardFace() {
    auto mesh = std::make_shared<engine::Mesh>("board");
    const float h = kBoardHeight, w = kBoardWidth * 0.5f;
    mesh->setVertices({{-w, 0, 0}, {-w, h, 0}, {w, h, 0}, {w, 0, 0}});
    mesh->setNormals(std::vector<Vector3>(4, Vector3::back));
    mesh->setUv({{-1, 0}, {-1, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// The advertising boards: a row behind the goal line and one along each touchline near the goal, the
// texts taking turns.
void boards(engine::World& world, float line, float side) {
    struct Row {
        Vector3 first;  // centre of its first board on the ground
        Vector3 back;   // unit, away from the pitch
        Vector3 along;  // unit, from one board to the next
        int count;
    };
    const Row rows[] = {
        {{-15, 0, line + 4}, Vector3::forward, Vector3::right, 4},
        {{-side, 0, line - 6}, Vector3::left, Vector3::back, 2},
        {{side, 0, line - 6}, Vector3::right, Vector3::back, 2},
    };
    auto face = boardFace();
    GameObject* all = world.createObject("Boards");
    int n = 0;
    for (const Row& r : rows) {
        for (int i = 0; i < r.count; ++i, ++n) {
            auto mat = engine::MaterialAssets::load("mats/Board" + std::to_string(n % kBoardKinds + 1));
            GameObject* board = meshObject(world, "board", face, mat, all->transform());
            board->transform()->setPosition(r.first + r.along * (kBoardWidth * static_cast<float>(i)));
            board->transform()->setRotation(engine::Quaternion::LookRotation(r.back, Vector3::up));
            board->addComponent<BiilboardText>();
        }
    }
}

// A patch of grass blades over the penalty area, for the close-up views: count blades from a fixed seed.
GameObject* detailedPitch(engine::World& world, const char* name, int count) {
    engine::RandomSource blades(static_cast<std::uint64_t>(count));
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < count; ++i) {
        Vector3 at{blades.range(-20.0f, 20.0f), 0, blades.range(-22.0f, 0.0f)};
        float h = blades.range(0.03f, 0.07f), lean = blades.range(-0.02f, 0.02f);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(),
                        {at + Vector3{-0.01f, 0, 0}, at + Vector3{lean, h, 0}, at + Vector3{0.01f, 0, 0}});
        normals.insert(normals.end(), 3, Vector3::back);
        Color shade{0.18f, blades.range(0.42f, 0.55f), 0.15f, 1};
        colors.insert(colors.end(), 3, shade);
        triangles.insert(triangles.end(), {base, base + 1, base + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    return meshObject(world, name, mesh,
                      engine::Material::create(engine::ShaderKind::Unlit, Color::white, "blades"));
}

}  // namespace

void buildStadium(engine::World& world) {
    const float line = GameConfig::doorPos.z;
    const float side = GameConfig::pitchWidth * 0.5f + 8.0f;
    auto concrete = engine::Material::create(engine::ShaderKind::Lit, kConcrete, "concrete");
    auto crowdMat = engine::MaterialAssets::load("mats/CrowdMat");
    if (crowdMat)
        crowdMat = std::make_shared<engine::Material>(*crowdMat);  // the crowd's own, its texture swaps

    GameObject* stands = world.createObject("Stands");
    stands->addComponent<engine::MeshFilter>();
    stands->addComponent<engine::MeshRenderer>()->setSharedMaterial(concrete);
    GameObject* crowd = world.createObject("Crowd");
    auto* fans = crowd->addComponent<TestCrowd>();
    fans->crowdMat = crowdMat;
    fans->normalTex = engine::MaterialAssets::texture("crowd/normal");
    fans->goalTex = engine::MaterialAssets::texture("crowd/goal");
    const std::vector<Stand> all = {
        {{0, 0, line + 9}, Vector3::forward, Vector3::right, 90},
        {{-side, 0, line - 30}, Vector3::left, Vector3::forward, 70},
        {{side, 0, line - 30}, Vector3::right, Vector3::forward, 70},
    };
    for (const Stand& s : all)
        stand(world, s, stands, crowd, crowdMat, concrete);
    stands->addComponent<CombineMesh>();
    boards(world, line, GameConfig::pitchWidth * 0.5f + 4.0f);

    auto dark = engine::Material::create(engine::ShaderKind::Unlit, {0, 0, 0, 0.25f}, "goal shadow");
    dark->transparent = true;
    GameObject* shadow = meshObject(world, "FakeDoorShadow",
                                    engine::primitives::plane(GameConfig::doorWidth + 0.4f, 2.4f), dark);
    shadow->transform()->setPosition(GameConfig::doorPos + Vector3{0, 0.012f, 1.1f});
    shadow->addComponent<FakeDoorShadow>();
}

void dressKickPitch(engine::World& world) {
    if (GameObject* ground = world.find("Ground")) ground->addComponent<GroundManager>();
    GameObject* loader = world.createObject("FiledLoader");
    loader->setActive(false);  // it loads the pitch when it wakes, once it knows the templates
    loader->transform()->setPosition(GameConfig::doorPos + Vector3{0, 0.005f, 0});
    auto* filed = loader->addComponent<FiledLoader>();
    filed->normalTemplate = kFiledHighTemplate;
    filed->lowTemplate = kFiledLowTemplate;
    loader->setActive(true);
}

void registerStadiumTemplates(engine::World& world) {
    world.registerTemplate(kFiledHighTemplate,
                           [](engine::World& w) { return detailedPitch(w, "FiledHigh", 6000); });
    world.registerTemplate(kFiledLowTemplate,
                           [](engine::World& w) { return detailedPitch(w, "FiledLow", 1500); });
}
