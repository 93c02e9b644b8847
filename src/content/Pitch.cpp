/*
 * Builds the ground that the football scenes share: light, post-processing, a grass plane with a
 * collider, and the white lines. All positions along the pitch are derived from
 * GameConfig::doorPos, the goal being attacked, with the far end 105 m towards negative z. The
 * lines are gathered as flat quads in one GeometryBuffer and become a single mesh, so they cost
 * one object however many stripes there are.
 */
#include "content/Pitch.h"

#include <cmath>

#include "content/ContentUtil.h"
#include "core/GameConfig.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/PlaneCollider.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"

using engine::Color;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;

namespace {

constexpr float kHalfWidth = GameConfig::pitchWidth * 0.5f;
constexpr float kLength = 105.0f;
constexpr float kLineWidth = 0.12f;
constexpr float kLineLift = 0.01f;  // above the grass, clear of its depth

constexpr Color kGrass{0.20f, 0.52f, 0.18f, 1.0f};
constexpr Color kChalk{0.95f, 0.95f, 0.95f, 1.0f};

// Grass gives a ball back about 0.6 of its fall (with the ball's own material) and lets it keep its pace
// along the ground, as every prediction assumes (any grip turns a bounce's pace into spin, down to
// rolling speed); the ball's own rule slows it as it rolls.
constexpr engine::PhysicMaterial kTurf{0.0f, 0.0f, 0.4f, engine::PhysicMaterialCombine::Minimum,
                                       engine::PhysicMaterialCombine::Average};

// A flat white stripe on the grass from a to b.
void stripe(engine::GeometryBuffer& g, float ax, float az, float bx, float bz) {
    Vector3 a{ax, kLineLift, az}, b{bx, kLineLift, bz};
    Vector3 along = (b - a).normalized();
    // Half the line's width to either side, so a stripe is centred on its coordinates. For a
    // stripe along positive z, up cross along is positive x, and the quad reaches from x - 0.06 to
    // x + 0.06.
    Vector3 side = Vector3::Cross(Vector3::up, along) * (kLineWidth * 0.5f);
    g.quad({a - side, b - side, b + side, a + side}, {0, 0, 1, 1}, Color::white, Vector3::up);
}

// Draws three sides, as the goal line already closes the fourth. The depth is signed and must
// point into the pitch: at the near goal it is -5.5, so the front lies at a smaller z, and at the
// far goal +5.5.
void box(engine::GeometryBuffer& g, float halfWidth, float goalZ, float depth) {
    float front = goalZ + depth;
    stripe(g, -halfWidth, goalZ, -halfWidth, front);
    stripe(g, halfWidth, goalZ, halfWidth, front);
    stripe(g, -halfWidth, front, halfWidth, front);
}

std::shared_ptr<engine::Mesh> markings() {
    engine::GeometryBuffer g;
    float nearLine = GameConfig::doorPos.z, farLine = nearLine - kLength, halfway = nearLine - kLength * 0.5f;
    stripe(g, -kHalfWidth, farLine, -kHalfWidth, nearLine);
    stripe(g, kHalfWidth, farLine, kHalfWidth, nearLine);
    stripe(g, -kHalfWidth, nearLine, kHalfWidth, nearLine);
    stripe(g, -kHalfWidth, farLine, kHalfWidth, farLine);
    stripe(g, -kHalfWidth, halfway, kHalfWidth, halfway);
    for (float end : {-1.0f, 1.0f}) {
        float goalZ = end > 0 ? nearLine : farLine;
        // The half widths are half a regulation goal, 3.66 m, plus the box's depth: 3.66 + 5.5 =
        // 9.16 and 3.66 + 16.5 = 20.16.
        box(g, 9.16f, goalZ, -5.5f * end);
        box(g, 20.16f, goalZ, -16.5f * end);
    }
    // Each chord spans 5 degrees, about 0.8 m, and strays less than 1 cm from the true circle,
    // well within the line's width. The last one ends at a full turn, which closes the ring.
    constexpr int kSegments = 72;
    constexpr float kCircle = 9.15f;
    for (int i = 0; i < kSegments; ++i) {
        float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kSegments;
        float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / kSegments;
        stripe(g, kCircle * std::cos(a0), halfway + kCircle * std::sin(a0), kCircle * std::cos(a1),
               halfway + kCircle * std::sin(a1));
    }
    auto mesh = std::make_shared<engine::Mesh>("markings");
    g.moveTo(*mesh);
    return mesh;
}

}  // namespace

void buildPitch(engine::World& world) {
    engine::RenderSettings::setAmbientLight({0.45f, 0.45f, 0.48f, 1.0f});

    engine::GameObject* sun = world.createObject("Sun");
    sun->transform()->setEulerAngles({50.0f, -30.0f, 0.0f});
    sun->addComponent<engine::Light>()->intensity = 0.75f;
    sun->addComponent<QualityForLights>();
    engine::GameObject* post = world.createObject("PostProcess");
    post->addComponent<PostProcessVolume>();
    post->addComponent<QualityForPostProcess>();

    Vector3 centre{0.0f, 0.0f, GameConfig::doorPos.z - kLength * 0.5f};
    // The name is a key: buildChampionScene finds this object by it to change the grass.
    engine::GameObject* ground = meshObject(world, "Ground", engine::primitives::plane(140.0f, 240.0f),
                                            Material::create(ShaderKind::Lit, kGrass, "grass"));
    ground->transform()->setPosition(centre);
    engine::GameObject* turf = world.createObject("Turf");
    turf->setLayer(Layers::getLayerMask(Layers::GROUND));
    // Attached without keeping its world place, so the collider moves to the ground's centre. Its
    // size repeats the plane's, and the two must stay equal for the ball to meet the grass that is
    // seen.
    turf->transform()->setParent(ground->transform(), false);
    auto* collider = turf->addComponent<engine::PlaneCollider>();
    collider->setSize(140.0f, 240.0f);
    collider->setMaterial(kTurf);

    // The mesh is already in world coordinates, so this object stays at the origin. Its vertices
    // are white, which leaves the colour to the chalk material.
    meshObject(world, "Markings", markings(), Material::create(ShaderKind::Lit, kChalk, "chalk"));
}
