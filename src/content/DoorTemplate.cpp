/*
 * Assembles the goal as one tree of objects in door-local space: x along the goal line, y up, z
 * into the goal. The root is placed first, then come the frame, the GoalNet component, the hidden
 * ball, the net parts and the trigger boxes. The hidden ball has to come before the nets, because
 * each cloth takes its sphere from the GoalNet. Frame, net solids and triggers are all measured
 * from the same half width, height and depth, so a change to one of these moves them together.
 */
#include "content/DoorTemplate.h"

#include <cmath>

#include "content/BallTemplate.h"
#include "content/ContentUtil.h"
#include "core/GameConfig.h"
#include "core/GoalNet.h"
#include "core/Layers.h"
#include "core/NetCloth.h"
#include "core/NetCollider.h"
#include "core/UTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;
using engine::Vector3;
using engine::World;

namespace {

constexpr float kHalfWidth = GameConfig::doorWidth * 0.5f;
constexpr float kHeight = GameConfig::doorHeight;
constexpr float kPostRadius = 0.06f;
constexpr float kNetDepth = 2.0f;
constexpr float kNetMesh = 0.3f;
constexpr float kNetThickness = 0.1f;  // the solid behind each net panel
constexpr float kStrandWidth = 0.025f;
constexpr float kBallDiameter = 2 * BallTemplate::radius;
// Far enough that no ball in play ever reaches the outer faces.
constexpr float kFar = 40.0f;
// Top of the boundary and touch-line boxes, door-local; here it is a height, not a colour.
constexpr float kSky = 30.0f;

constexpr Color kNet{0.92f, 0.92f, 0.92f, 0.85f};

// The frame gives a ball back little of its pace: the contact rules slow it further.
constexpr engine::PhysicMaterial kFrame{0.3f, 0.3f, 0.5f};
// A net swallows the ball's pace.
constexpr engine::PhysicMaterial kNetting{0.8f, 0.8f, 0.0f, engine::PhysicMaterialCombine::Average,
                                          engine::PhysicMaterialCombine::Minimum};

// A box collider over the door-local span lo..hi.
engine::BoxCollider* box(World& world, const char* name, Transform* door, Vector3 lo, Vector3 hi) {
    // The object sits in the middle of the span, so the collider needs only a size. A span from
    // {-1, 0, 0} to {1, 2, 4} gives a centre of {0, 1, 2} and a size of {2, 2, 4}. Each part of lo
    // must be below the same part of hi, or the size turns negative.
    GameObject* go = childObject(world, name, door, (lo + hi) * 0.5f);
    auto* collider = go->addComponent<engine::BoxCollider>();
    collider->setSize(hi - lo);
    return collider;
}

// A box that reports contact without stopping the ball. A null tag leaves the object untagged, for
// volumes that are told apart by layer alone.
void trigger(World& world, const char* name, Transform* door, const char* tag, const char* layer, Vector3 lo,
             Vector3 hi) {
    engine::BoxCollider* collider = box(world, name, door, lo, hi);
    collider->setIsTrigger(true);
    if (tag) collider->gameObject()->setTag(tag);
    collider->gameObject()->setLayer(Layers::getLayerMask(layer));
}

void frame(World& world, Transform* door) {
    auto white = Material::create(engine::ShaderKind::Lit, Color::white, "goal frame");
    for (float side : {-1.0f, 1.0f}) {
        // One radius more than the bar's height, so the post tops are level with the top of the
        // bar, whose axis lies at kHeight. Raising the centre by half of this length puts the foot
        // at y = 0.
        float length = kHeight + kPostRadius;
        GameObject* post = meshObject(world, side < 0 ? "leftPost" : "rightPost",
                                      engine::primitives::cylinder(kPostRadius, length), white, door);
        post->transform()->setLocalPosition({side * kHalfWidth, length * 0.5f, 0.0f});
        auto* capsule = post->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(kPostRadius);
        capsule->setHeight(length);
        capsule->setMaterial(kFrame);
        post->setTag(UTags::DOOR);
        post->getComponent<engine::MeshRenderer>()->castShadows = true;
    }
    // Reaches one radius past each post's axis, which makes the bar's ends flush with the outer
    // sides of the posts.
    float length = GameConfig::doorWidth + 2 * kPostRadius;
    GameObject* bar =
        meshObject(world, "bar", engine::primitives::cylinder(kPostRadius, length), white, door);
    bar->transform()->setLocalPosition({0.0f, kHeight, 0.0f});
    // The cylinder stands along y; a quarter turn about z lays it along x. The capsule is on the
    // same object and turns with it, so its height stays the bar's length.
    bar->transform()->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* capsule = bar->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(kPostRadius);
    capsule->setHeight(length);
    capsule->setMaterial(kFrame);
    bar->setTag(UTags::DOOR);
    bar->getComponent<engine::MeshRenderer>()->castShadows = true;
}

// One flat side of the net. The spans are full lengths, not halves, and each runs along a single
// axis; for the top panel "up" points into the goal. The outward direction must have length one,
// because the solid's thickness and offset are scaled by it.
struct Panel {
    const char* name;
    // Also the panel's slot in GoalNet's cloths, so no two panels may share a type.
    int type;
    Vector3 centre;  // door-local, in the panel's plane
    Vector3 across;  // the panel's two spans
    Vector3 up;
    Vector3 outward;  // away from the goal's inside
};

// The net part: its solid just outside the panel, its cloth in the panel.
NetCloth* netPart(World& world, Transform* door, const Panel& p, const std::shared_ptr<Material>& material,
                  GoalNet& net) {
    GameObject* go = childObject(world, p.name, door, p.centre);
    go->setTag(UTags::NET);
    auto* collider = go->addComponent<engine::BoxCollider>();
    // The spans lie on different axes, so their sum holds both lengths and zero along the outward
    // axis, where the thickness is then added. A back panel of width w and height h becomes {w, h,
    // 0.1}. The absolute values keep the size positive for the left panel, whose outward is -x.
    Vector3 span = p.across + p.up;
    Vector3 size{std::fabs(span.x), std::fabs(span.y), std::fabs(span.z)};
    collider->setSize(size + Vector3{std::fabs(p.outward.x), std::fabs(p.outward.y), std::fabs(p.outward.z)} *
                                 kNetThickness);
    // Moves the box out by half its thickness so its inner face lies in the panel's plane: the
    // back solid fills z 2.0 to 2.1 and takes no room inside the goal.
    collider->setCenter(p.outward * (kNetThickness * 0.5f));
    collider->setMaterial(kNetting);
    go->addComponent<NetCollider>()->type = p.type;
    auto* cloth = go->addComponent<NetCloth>();
    // The first argument is a corner of the panel, half of both spans back from the centre, from
    // which the two spans reach the other corners.
    cloth->build((p.across + p.up) * -0.5f, p.across, p.up, p.outward, kNetMesh, material, kStrandWidth);
    cloth->sphere = net.simBall ? net.simBall->transform() : nullptr;
    net.cloths[static_cast<std::size_t>(p.type)] = cloth;
    return cloth;
}

void nets(World& world, Transform* door, GoalNet& net) {
    auto material = Material::create(engine::ShaderKind::Unlit, kNet, "net");
    material->transparent = true;
    float hw = kHalfWidth, h = kHeight, d = kNetDepth;
    const Panel panels[] = {
        {"netBack", NetCollider::NET_TYPE_FRONT, {0, h * 0.5f, d}, {2 * hw, 0, 0}, {0, h, 0}, {0, 0, 1}},
        {"netLeft",
         NetCollider::NET_TYPE_SIDE_LEFT,
         {-hw, h * 0.5f, d * 0.5f},
         {0, 0, d},
         {0, h, 0},
         {-1, 0, 0}},
        {"netRight",
         NetCollider::NET_TYPE_SIDE_RIGHT,
         {hw, h * 0.5f, d * 0.5f},
         {0, 0, d},
         {0, h, 0},
         {1, 0, 0}},
        {"netTop", NetCollider::NET_TYPE_TOP, {0, h, d * 0.5f}, {2 * hw, 0, 0}, {0, 0, d}, {0, 1, 0}},
    };
    for (const Panel& p : panels)
        netPart(world, door, p, material, net);
    // Found by name, so these strings must match the panel table above.
    net.leftTrans = door->find("netLeft");
    net.rightTrans = door->find("netRight");
    net.topTrans = door->find("netTop");
}

// The hidden ball that pushes the cloth: a body touching nothing, slowed hard so the bulge settles.
void simBall(World& world, Transform* door, GoalNet& net) {
    GameObject* sim = childObject(world, "netSimBall", door, {0.0f, 0.5f, kNetDepth * 0.5f});
    auto* body = sim->addComponent<engine::Rigidbody>();
    body->setMass(0.1f);
    body->setDrag(8.0f);
    // The net parts read this while they are built; set any later, their cloths would be left with
    // a null sphere.
    net.simBall = sim;
    net.simBallRig = body;
}

void edges(World& world, Transform* door) {
    float hw = kHalfWidth, h = kHeight, d = kNetDepth;
    // A ball counts as over a line once the whole of it is.
    float line = kBallDiameter;
    // Leaves a gap of 0.05 between the net solids and the boundary boxes: the back solid ends at z
    // 2.1 and the box behind it starts at 2.15.
    float clear = kNetThickness + 0.05f;
    // A ball first touches a box that starts one diameter in when its centre is one radius past z
    // = 0, just as its trailing edge leaves the line. The sides and top stop at the inner faces of
    // the posts and bar.
    trigger(world, "goal", door, UTags::GOAL, Layers::GOAL_TRIGGER, {-hw + kPostRadius, 0, line},
            {hw - kPostRadius, h - kPostRadius, d - 0.05f});
    const char* b = UTags::BOUNDARY;
    const char* l = Layers::BOUNDARY;
    // The four boxes meet round the goal without overlapping: left and right run the full height,
    // while over and behind fill the width between them and join at h + clear. They start at y -1,
    // below the ground.
    trigger(world, "boundaryLeft", door, b, l, {-kFar, -1, line}, {-hw - clear, kSky, kFar});
    trigger(world, "boundaryRight", door, b, l, {hw + clear, -1, line}, {kFar, kSky, kFar});
    trigger(world, "boundaryOver", door, b, l, {-hw - clear, h + clear, line}, {hw + clear, kSky, kFar});
    trigger(world, "boundaryBehind", door, b, l, {-hw - clear, -1, d + clear}, {hw + clear, h + clear, kFar});
    float touch = GameConfig::pitchWidth * 0.5f + line;
    // The touch-line strips run from 120 in front of the goal up to z = line, where the boxes
    // beside the goal take over.
    trigger(world, "touchLineLeft", door, b, l, {-touch - kFar, -1, -120}, {-touch, kSky, line});
    trigger(world, "touchLineRight", door, b, l, {touch, -1, -120}, {touch + kFar, kSky, line});
    trigger(world, "doorDanger", door, nullptr, Layers::DOOR_DANGER_TRIGGER, {-hw - 0.5f, -0.5f, 0},
            {hw + 0.5f, h + 0.5f, 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        float x = side * hw;
        // A column 0.3 square round the post's axis, which leaves 0.09 on each side of the post
        // itself.
        trigger(world, side < 0 ? "postTriggerLeft" : "postTriggerRight", door, nullptr, Layers::POST_TRIGGER,
                {x - 0.15f, -0.5f, -0.15f}, {x + 0.15f, h + 0.2f, 0.15f});
    }
}

}  // namespace

GameObject* buildDoor(World& world) {
    GameObject* root = world.createObject("Door");
    root->transform()->setPosition(GameConfig::doorPos);
    Transform* door = root->transform();
    frame(world, door);
    auto* net = root->addComponent<GoalNet>();
    simBall(world, door, *net);
    nets(world, door, *net);
    edges(world, door);
    return root;
}
