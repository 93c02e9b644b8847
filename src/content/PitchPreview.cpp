#include "content/PitchPreview.h"

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"

using engine::Color;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;

namespace {

// The game's fixed pitch: the goal centre, the goal's size and the touch lines.
constexpr Vector3 kDoorPos{0.0f, 0.0f, 40.0f};
constexpr float kDoorWidth = 7.5f;
constexpr float kDoorHeight = 2.7f;
constexpr float kHalfWidth = 24.44f;
constexpr float kLength = 105.0f;
constexpr Vector3 kBallPos{0.0f, 0.11f, 20.0f};
constexpr float kBallRadius = 0.11f;

constexpr float kLineWidth = 0.12f;
constexpr float kLineLift = 0.01f;  // above the grass, clear of its depth
constexpr float kPostRadius = 0.06f;
constexpr float kNetDepth = 2.0f;
constexpr float kNetMesh = 0.3f;

constexpr Color kGrass{0.20f, 0.52f, 0.18f, 1.0f};
constexpr Color kChalk{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kSky{0.55f, 0.72f, 0.92f, 1.0f};
constexpr Color kNet{0.92f, 0.92f, 0.92f, 0.85f};

engine::GameObject* meshObject(engine::World& world, const char* name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<Material> material, engine::Transform* parent = nullptr) {
    engine::GameObject* go = world.createObject(name);
    if (parent) go->transform()->setParent(parent, false);
    go->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    go->addComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

// A flat white stripe on the grass from a to b.
void stripe(engine::GeometryBuffer& g, float ax, float az, float bx, float bz) {
    Vector3 a{ax, kLineLift, az}, b{bx, kLineLift, bz};
    Vector3 along = (b - a).normalized();
    Vector3 side = Vector3::Cross(Vector3::up, along) * (kLineWidth * 0.5f);
    g.quad({a - side, b - side, b + side, a + side}, {0, 0, 1, 1}, Color::white, Vector3::up);
}

void box(engine::GeometryBuffer& g, float halfWidth, float goalZ, float depth) {
    float front = goalZ + depth;
    stripe(g, -halfWidth, goalZ, -halfWidth, front);
    stripe(g, halfWidth, goalZ, halfWidth, front);
    stripe(g, -halfWidth, front, halfWidth, front);
}

std::shared_ptr<engine::Mesh> markings() {
    engine::GeometryBuffer g;
    float nearLine = kDoorPos.z, farLine = kDoorPos.z - kLength, halfway = kDoorPos.z - kLength * 0.5f;
    stripe(g, -kHalfWidth, farLine, -kHalfWidth, nearLine);
    stripe(g, kHalfWidth, farLine, kHalfWidth, nearLine);
    stripe(g, -kHalfWidth, nearLine, kHalfWidth, nearLine);
    stripe(g, -kHalfWidth, farLine, kHalfWidth, farLine);
    stripe(g, -kHalfWidth, halfway, kHalfWidth, halfway);
    for (float end : {-1.0f, 1.0f}) {
        float goalZ = end > 0 ? nearLine : farLine;
        box(g, 9.16f, goalZ, -5.5f * end);
        box(g, 20.16f, goalZ, -16.5f * end);
    }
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

void netStrand(engine::World& world, engine::Transform* parent, std::vector<Vector3> points,
               const std::shared_ptr<Material>& material) {
    engine::GameObject* go = world.createObject("strand");
    go->transform()->setParent(parent, false);
    auto* line = go->addComponent<engine::LineRenderer>();
    line->positions = std::move(points);
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.025f;
    line->setSharedMaterial(material);
}

void goal(engine::World& world) {
    engine::GameObject* root = world.createObject("Goal");
    root->setTag("goal");
    root->transform()->setPosition(kDoorPos);
    engine::Transform* t = root->transform();
    auto white = Material::create(ShaderKind::Lit, Color::white, "goal frame");
    float hw = kDoorWidth * 0.5f, h = kDoorHeight;
    for (float side : {-1.0f, 1.0f}) {
        auto* post =
            meshObject(world, "post", engine::primitives::cylinder(kPostRadius, h + kPostRadius), white, t);
        post->transform()->setLocalPosition({side * hw, (h + kPostRadius) * 0.5f, 0.0f});
    }
    auto* bar = meshObject(world, "bar",
                           engine::primitives::cylinder(kPostRadius, kDoorWidth + 2 * kPostRadius), white, t);
    bar->transform()->setLocalPosition({0.0f, h, 0.0f});
    bar->transform()->setLocalEulerAngles({0.0f, 0.0f, 90.0f});

    engine::GameObject* net = world.createObject("Net");
    net->setTag("net");
    net->transform()->setParent(t, false);
    auto netMaterial = Material::create(ShaderKind::Unlit, kNet, "net");
    netMaterial->transparent = true;
    float d = kNetDepth;
    for (float x = -hw; x <= hw + 1e-3f; x += kNetMesh)  // up the back and over the roof
        netStrand(world, net->transform(), {{x, 0, d}, {x, h, d}, {x, h, 0}}, netMaterial);
    for (float y = 0; y <= h + 1e-3f; y += kNetMesh)  // round the sides and the back
        netStrand(world, net->transform(), {{-hw, y, 0}, {-hw, y, d}, {hw, y, d}, {hw, y, 0}}, netMaterial);
    for (float z = kNetMesh; z < d - 1e-3f; z += kNetMesh)  // up one side, over, down the other
        netStrand(world, net->transform(), {{-hw, 0, z}, {-hw, h, z}, {hw, h, z}, {hw, 0, z}}, netMaterial);
}

}  // namespace

void buildPitchPreview(engine::World& world) {
    engine::RenderSettings::setAmbientLight({0.45f, 0.45f, 0.48f, 1.0f});

    engine::GameObject* sun = world.createObject("Sun");
    sun->transform()->setEulerAngles({50.0f, -30.0f, 0.0f});
    sun->addComponent<engine::Light>()->intensity = 0.75f;

    auto grass = Material::create(ShaderKind::Lit, kGrass, "grass");
    meshObject(world, "Ground", engine::primitives::plane(140.0f, 240.0f), grass)
        ->transform()
        ->setPosition({0.0f, 0.0f, kDoorPos.z - kLength * 0.5f});
    meshObject(world, "Markings", markings(), Material::create(ShaderKind::Lit, kChalk, "chalk"));
    goal(world);

    engine::GameObject* ball = meshObject(world, "Ball", engine::primitives::sphere(kBallRadius),
                                          Material::create(ShaderKind::Lit, Color::white, "ball"));
    ball->setTag("ball");
    ball->transform()->setPosition(kBallPos);

    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = kSky;
    cam->transform()->setPosition(kBallPos + Vector3{0.0f, 1.9f, -6.0f});
    cam->transform()->lookAt({kDoorPos.x, 0.8f, kDoorPos.z});
}
