/*
 * Builds a scene that shows the bodies side by side with their animations running. buildAnimTest
 * sets the light and the ground, then walks the table from animTestRow: each slot gets a body
 * turned to the camera and, if it has an animator with a controller, a StateCycler fed with the
 * states that order() lines up. The row lies along x at z 0, and the camera stands on the negative
 * z side looking at it.
 */
#include "content/AnimTest.h"

#include <set>

#include "content/BodyRig.h"
#include "content/StateCycler.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/Rigidbody.h"

using engine::Color;
using engine::Vector3;

namespace {

constexpr Color kGrass{0.22f, 0.5f, 0.2f, 1};
constexpr Color kSky{0.55f, 0.72f, 0.92f, 1};
constexpr float kCameraDistance = 10.0f;
// The slots run from -5 to 4.2, whose middle is -0.4, so the view is shifted 1.2 to the right of
// the row's own centre.
constexpr float kRowMiddle = 0.8f;  // the keeper dives out to the right of the row

engine::GameObject* make(engine::World& world, AnimTestSlot::Kind kind) {
    switch (kind) {
        case AnimTestSlot::Kind::Home:
            return buildPlayerBody(world, BodyKit::home());
        case AnimTestSlot::Kind::Away:
            return buildPlayerBody(world, BodyKit::away());
        case AnimTestSlot::Kind::Keeper:
            return buildKeeperBody(world);
        case AnimTestSlot::Kind::Wall:
            return buildWallBody(world);
    }
    // The switch covers the four kinds, so this is reached only by a value outside the enum.
    return nullptr;
}

// The slot's own states first, then every state of the controller in its order.
std::vector<std::string> order(const AnimTestSlot& slot, const engine::AnimatorController& c) {
    std::vector<std::string> out = slot.firstStates;
    // Seeding the set with the slot's own states keeps them from being listed again: first states
    // {B} and controller states A, B, C give B, A, C. The first states are taken as they are,
    // without a check against the controller.
    std::set<std::string> seen(out.begin(), out.end());
    for (const engine::AnimatorState& s : c.states()) {
        if (seen.insert(s.name).second) out.push_back(s.name);
    }
    return out;
}

}  // namespace

// The table is built on the first call and kept, so the reference stays valid for the rest of the
// run. The wall player names no first states and starts with the first one of its controller.
const std::vector<AnimTestSlot>& animTestRow() {
    using K = AnimTestSlot::Kind;
    static const std::vector<AnimTestSlot> row = {
        {K::Wall, -5.0f, {}},
        {K::Home, -3.5f, {"StandOrRun", "Run", "DefenceWalk"}},
        {K::Away, -2.0f, {"ShootStright_R", "ShootCurve_L", "ShootVolly_R"}},
        {K::Home, -0.5f, {"JumpUpHead", "SlideTacle_R", "PlayerHappy3"}},
        {K::Away, 1.0f, {"Wall2", "TaclePlayer_L", "AcceptBallMiddle_R"}},
        {K::Home, 2.5f, {"PlayerHappy1", "ShootBicycle_R", "RunDragFall_R"}},
        {K::Keeper, 4.2f, {"SaveMiddleFly", "SaveCloseLow", "StandHoldHigh"}},
    };
    return row;
}

void buildAnimTest(engine::World& world) {
    engine::RenderSettings::setAmbientLight({0.5f, 0.5f, 0.52f, 1});
    engine::GameObject* sun = world.createObject("Sun");
    sun->transform()->setEulerAngles({50, 20, 0});  // from behind the camera
    sun->addComponent<engine::Light>()->intensity = 0.8f;

    engine::GameObject* ground = world.createObject("Ground");
    ground->addComponent<engine::MeshFilter>()->mesh = engine::primitives::plane(60, 60);
    ground->addComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::Material::create(engine::ShaderKind::Lit, kGrass, "grass"));

    for (const AnimTestSlot& slot : animTestRow()) {
        engine::GameObject* body = make(world, slot.kind);
        body->transform()->setPosition({slot.x, 0, 0});
        body->transform()->setEulerAngles({0, 180, 0});  // facing the camera
        // No ground to stand on: the clips alone move them.
        if (auto* rb = body->getComponent<engine::Rigidbody>()) rb->setIsKinematic(true);
        // The search takes in child objects. A body without an animator or a controller stays in
        // the row but gets no cycler, since there are no states to list.
        auto* animator = body->getComponentInChildren<engine::Animator>();
        if (!animator || !animator->controller()) continue;
        auto* cycler = body->addComponent<StateCycler>();
        cycler->states = order(slot, *animator->controller());
    }

    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 40;
    camera->backgroundColor = kSky;
    cam->transform()->setPosition({kRowMiddle, 1.8f, -kCameraDistance});
    // The line of sight drops from 1.8 to 0.8 over a distance of 10, about 6 degrees downwards.
    cam->transform()->lookAt({kRowMiddle, 0.8f, 0});
}
