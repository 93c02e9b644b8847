#include "content/TargetTemplates.h"

#include <cmath>
#include <vector>

#include "content/ContentUtil.h"
#include "core/HitTrigger.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kick/Dartboard.h"
#include "kick/DoorBullEye.h"
#include "ui/match/KickEffects.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Ring {
    float outer;
    Color color;
};

constexpr Color kRed{0.85f, 0.12f, 0.12f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.96f, 1};
constexpr Color kBlue{0.12f, 0.3f, 0.8f, 1};
constexpr Color kGreen{0.1f, 0.6f, 0.25f, 1};
constexpr Color kYellow{0.98f, 0.85f, 0.2f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.08f, 1};
constexpr Color kGold{0.98f, 0.78f, 0.18f, 1};
constexpr int kSegments = 40;
// The pitch's turf has no friction of its own (the ball's roll is modelled apart); a coin insists on its own,
// so it slides to a stop on the grass.
constexpr engine::PhysicMaterial kCoinSurface{0.6f, 0.6f, 0.2f, engine::PhysicMaterialCombine::Maximum,
                                              engine::PhysicMaterialCombine::Average};

// Flat rings in the x-y plane, facing -z (towards the kicker), each in its vertex colour.
std::shared_ptr<engine::Mesh> rings(const std::vector<Ring>& list) {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    float inner = 0;
    for (const Ring& r : list) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / kSegments;
            for (float radius : {inner, r.outer}) {
                vertices.push_back({radius * std::cos(a), radius * std::sin(a), 0});
                normals.push_back(Vector3::back);
                colors.push_back(r.color);
            }
        }
        for (int s = 0; s < kSegments; ++s) {
            std::uint32_t i = base + static_cast<std::uint32_t>(2 * s);
            // Clockwise seen from -z, where the angle turns anticlockwise.
            triangles.insert(triangles.end(), {i, i + 3, i + 1, i, i + 2, i + 3});
        }
        inner = r.outer;
    }
    auto mesh = std::make_shared<engine::Mesh>("rings");
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Material> lit(Color c, const char* name) {
    return engine::Material::create(engine::ShaderKind::Lit, c, name);
}

GameObject* popUp(engine::World& world, GameObject* parent, const char* name, const char* text) {
    GameObject* go = childObject(world, name, parent->transform(), {0, 0, 0});
    auto* label = go->addComponent<engine::TextMesh>();
    label->text = text;
    label->characterSize = 0.5f;
    label->color = kYellow;
    go->setActive(false);
    return go;
}

// A board with its scoring face (tagged "dart") and, for an upright one, its frame and stand, all on one
// kinematic body so every contact reaches the board's trigger.
GameObject* dartboard(engine::World& world, const char* name, bool flat, Color inner, Color middle,
                      Color outer) {
    GameObject* root = world.createObject(name);
    auto* board = root->addComponent<Dartboard>();
    board->isUp = flat;
    board->radius0 = DartRings::THREE;
    board->radius1 = DartRings::TWO;
    const float centreY = flat ? 0.03f : DartRings::UPRIGHT_CENTRE_HEIGHT;
    GameObject* centre = childObject(world, "center", root->transform(), {0, centreY, 0});
    board->centerTrans = centre->transform();

    GameObject* face = meshObject(world, "graphic",
                                  rings({{DartRings::THREE, inner},
                                         {DartRings::TWO, middle},
                                         {DartRings::BOARD, outer},
                                         {DartRings::BOARD + 0.06f, kBlack}}),
                                  lit(Color::white, "dartboard"), centre->transform());
    if (flat) face->transform()->setLocalEulerAngles({-90, 0, 0});  // facing up

    GameObject* body = childObject(world, "board", root->transform(), {0, 0, 0});
    auto* rb = body->addComponent<engine::Rigidbody>();
    rb->setIsKinematic(true);
    body->addComponent<HitTrigger>();
    const float side = 2 * (DartRings::BOARD + 0.06f);
    GameObject* scoring = childObject(world, "face", body->transform(), {0, centreY, flat ? 0.0f : -0.03f});
    scoring->setTag(Dartboard::DART_TAG);
    scoring->addComponent<engine::BoxCollider>()->setSize(flat ? Vector3{side, 0.06f, side}
                                                               : Vector3{side, side, 0.06f});
    if (!flat) {
        GameObject* frame = childObject(world, "frame", body->transform(), {0, centreY, 0.12f});
        frame->addComponent<engine::BoxCollider>()->setSize({side + 0.2f, side + 0.2f, 0.18f});
        GameObject* stand = meshObject(world, "stand", engine::primitives::box({0.12f, centreY, 0.12f}),
                                       lit({0.3f, 0.3f, 0.32f, 1}, "stand"), root->transform());
        stand->transform()->setLocalPosition({0, centreY * 0.5f, 0.2f});
    }
    board->p1Effect = popUp(world, root, "p1Effect", "+1");
    board->p2Effect = popUp(world, root, "p2Effect", "+2");
    board->p3Effect = popUp(world, root, "p3Effect", "+3");
    auto flash = lit(kYellow, "dart hit");
    GameObject* hit = meshObject(world, "hitEffect", rings({{0.25f, kYellow}}), flash, root->transform());
    hit->setActive(false);
    board->hitEffect = hit;
    return root;
}

// A target that a ball passes through: its picture ("graphic"), its trigger and its flat shadow.
template <class Eye>
Eye* target(engine::World& world, GameObject* root, float radius, const std::vector<Ring>& look,
            const char* hitEffect = kBullEyeHitTemplate, const char* hitEffectLow = kBullEyeHitLowTemplate) {
    meshObject(world, "graphic", rings(look), lit(Color::white, "target"), root->transform());
    GameObject* trigger = childObject(world, "trigger", root->transform(), {0, 0, 0});
    auto* rb = trigger->addComponent<engine::Rigidbody>();
    rb->setIsKinematic(true);
    auto* sphere = trigger->addComponent<engine::SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(true);
    trigger->addComponent<HitTrigger>();
    auto shade = engine::Material::create(engine::ShaderKind::Unlit, {0, 0, 0, 0.3f}, "target shadow");
    shade->transparent = true;
    GameObject* shadow = meshObject(world, "fakeShadow", engine::primitives::cylinder(radius, 0.002f, 20),
                                    shade, root->transform());
    auto* eye = root->addComponent<Eye>();
    eye->fakeShadow = shadow->transform();
    eye->hitEffect = hitEffect;
    eye->hitEffectLow = hitEffectLow;
    return eye;
}

GameObject* bullEye(engine::World& world) {
    GameObject* root = world.createObject("BullEye");
    target<DoorBullEye>(world, root, 0.4f, {{0.12f, kRed}, {0.24f, kWhite}, {0.36f, kRed}, {0.4f, kWhite}});
    return root;
}

// Six coins in the goal mouth, three high and three low, around the goal's centre.
GameObject* doorCoins(engine::World& world) {
    GameObject* root = world.createObject("DoorCoins");
    root->addComponent<DoorCoins>();
    int n = 0;
    for (float y : {1.9f, 0.75f}) {
        for (float x : {-2.4f, 0.0f, 2.4f}) {
            GameObject* coin = world.createObject("coin" + std::to_string(n++));
            coin->transform()->setParent(root->transform(), false);  // first: a coin's place is its index
            coin->transform()->setLocalPosition({x, y, -0.15f});
            target<DoorBullEyeForArcade>(world, coin, 0.32f,
                                         {{0.22f, kGold}, {0.28f, kYellow}, {0.32f, kGold}},
                                         kCoinBlastTemplate, kCoinBlastLowTemplate);
        }
    }
    return root;
}

GameObject* hitBurst(engine::World& world, bool sparkles) {
    GameObject* root = world.createObject("BullEyeHit");
    auto flash = engine::Material::create(engine::ShaderKind::Unlit, {1, 0.9f, 0.3f, 0.7f}, "hit flash");
    flash->transparent = true;
    meshObject(world, "flash", rings({{0.6f, {1, 0.9f, 0.3f, 0.7f}}}), flash, root->transform());
    if (sparkles) {
        for (int i = 0; i < 8; ++i) {
            float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 8;
            GameObject* s = meshObject(world, "sparkle", engine::primitives::box({0.08f, 0.08f, 0.08f}),
                                       lit(kGold, "sparkle"), root->transform());
            s->transform()->setLocalPosition({0.8f * std::cos(a), 0.8f * std::sin(a), -0.1f});
        }
    }
    return root;
}

// Loose coins stacked in a small cluster round the hit coin's centre, each its own body, thrown apart by the
// burst when it starts; the flash of the hit behind them.
GameObject* coinBlast(engine::World& world, int count, bool flashToo) {
    GameObject* root = world.createObject("CoinBlast");
    if (flashToo) {
        auto flash = engine::Material::create(engine::ShaderKind::Unlit, {1, 0.9f, 0.3f, 0.7f}, "coin flash");
        flash->transparent = true;
        meshObject(world, "flash", rings({{0.45f, {1, 0.9f, 0.3f, 0.7f}}}), flash, root->transform());
    }
    auto mesh = engine::primitives::cylinder(CoinBlastLook::RADIUS, CoinBlastLook::THICKNESS, 16);
    auto gold = lit(kGold, "coin");
    const int layer = Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND);
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        GameObject* coin = meshObject(world, "coin", mesh, gold, root->transform());
        // Spread a little, so the bodies do not start inside one another.
        coin->transform()->setLocalPosition(
            {0.15f * std::cos(a), 0.15f * std::sin(a), -0.05f * static_cast<float>(i % 2)});
        coin->transform()->setLocalEulerAngles({90, 0, 0});  // face the kicker, as the coin on the goal did
        coin->setLayer(layer);
        // Four small balls round the rim: a thin box against the pitch's box sinks in and never settles,
        // balls meet it cleanly, and four of them lie flat without rolling.
        const float rim = CoinBlastLook::RADIUS - CoinBlastLook::EDGE;
        for (Vector3 at :
             {Vector3{rim, 0, 0}, Vector3{-rim, 0, 0}, Vector3{0, 0, rim}, Vector3{0, 0, -rim}}) {
            GameObject* edge = childObject(world, "edge", coin->transform(), at);
            edge->setLayer(layer);
            auto* ball = edge->addComponent<engine::SphereCollider>();
            ball->setRadius(CoinBlastLook::EDGE);
            ball->setMaterial(kCoinSurface);
        }
        // The burst's torque would spin a coin this light without end, and nothing on the pitch stops a coin
        // turning flat on it: the drag lets it come to rest within the effect's life.
        auto* body = coin->addComponent<engine::Rigidbody>();
        body->setMaxAngularVelocity(CoinBlastLook::MAX_SPIN);
        body->setAngularDrag(CoinBlastLook::SPIN_DRAG);
    }
    root->addComponent<CoinBlastEffect>();
    return root;
}

}  // namespace

void registerTargetTemplates(engine::World& world) {
    world.registerTemplate(
        kDart1Template, [](engine::World& w) { return dartboard(w, "Dart1", false, kRed, kWhite, kBlue); });
    world.registerTemplate(kDart2Template, [](engine::World& w) {
        return dartboard(w, "Dart2", false, kYellow, kBlack, kGreen);
    });
    world.registerTemplate(kDart3Template,
                           [](engine::World& w) { return dartboard(w, "Dart3", true, kRed, kWhite, kBlue); });
    world.registerTemplate(kDoorCoinsTemplate, doorCoins);
    world.registerTemplate(kBullEyeTemplate, bullEye);
    world.registerTemplate(kBullEyeHitTemplate, [](engine::World& w) { return hitBurst(w, true); });
    world.registerTemplate(kBullEyeHitLowTemplate, [](engine::World& w) { return hitBurst(w, false); });
    world.registerTemplate(kCoinBlastTemplate,
                           [](engine::World& w) { return coinBlast(w, CoinBlastLook::COINS, true); });
    world.registerTemplate(kCoinBlastLowTemplate,
                           [](engine::World& w) { return coinBlast(w, CoinBlastLook::COINS_LOW, false); });
}
