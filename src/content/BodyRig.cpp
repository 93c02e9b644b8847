#include "content/BodyRig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/AnimRequirements.h"
#include "content/BodyShapes.h"
#include "core/KeeperHand.h"
#include "core/Layers.h"
#include "core/UTags.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "looks/PlayerColors.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kMass = 70;
constexpr float kRootRadius = 0.25f;
constexpr float kTall = 1.8f;
// The heights that grade a touch: below the knee, thigh, chest, head.
constexpr float kMiddleHeight = 0.5f;
constexpr float kHighHeight = 1.15f;
constexpr float kTopHeight = 1.55f;

constexpr float kHeadRadius = 0.11f;
constexpr Vector3 kHeadCentre{0, 0.1f, 0.01f};  // from the head bone

// A part's mesh at rest and the names of the bones it binds, in its bind poses' order.
struct PartMesh {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::string> bones;
};

// The skinned parts: their shapes, and the kit material each wears ("" for none: skin or gloves only).
enum class PartKind { Trunk, Arm, Hand, Leg };
struct PartSpec {
    const char* name;
    const char* kitPart;
    PartKind kind;
};
constexpr PartSpec kTrunkPart{"body", "body", PartKind::Trunk};
constexpr PartSpec kArmPart{"arm", "arm", PartKind::Arm};
constexpr PartSpec kHandPart{"hand", "", PartKind::Hand};
constexpr PartSpec kLegPart{"leg", "leg", PartKind::Leg};

ShapedPart shapeOf(const PartSpec& spec, const Joints& joints, const std::string& side, bool keeper) {
    const BodySide s = side == ".L" ? BodySide::Left : BodySide::Right;
    switch (spec.kind) {
        case PartKind::Trunk:
            return trunkShape(joints);
        case PartKind::Arm:
            return armShape(joints, s, keeper);  // the keeper's long sleeves
        case PartKind::Hand:
            return handShape(joints, s, keeper);  // and his gloves
        case PartKind::Leg:
            return legShape(joints, s);
    }
    return {};
}

// Where each save pose's hand is: the palms at the end of the pose's clip, as the dive code expects.
struct SavePoint {
    const char* marker;
    const char* clip;
    bool leftHandOnly;  // the backward dives tip the ball with the one hand up
};
constexpr SavePoint kSavePoints[] = {
    {"saveLowTrans", "SaveLowFly", false},   {"saveMiddleTrans", "SaveMiddleFly", false},
    {"saveHighTrans", "SaveHighFly", false}, {"saveTopTrans", "SaveTopFly", false},
    {"saveBackTrans", "SaveBackFly", true},  {"saveBackTrans2", "SaveBackFly2", true},
    {"saveNearTrans", "SaveNearFly", false}, {"jumpUpTrans", "JumpUpFlyTop", false},
};

// Leaves the object on its layer when the game's layer table does not name the layer yet.
void setLayer(GameObject* go, const char* layer) {
    int number = engine::LayerMask::NameToLayer(layer);
    if (number >= 0) go->setLayer(number);
}

GameObject* child(Transform* parent, const std::string& name, Vector3 local = Vector3::zero) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent, false);
    go->transform()->setLocalPosition(local);
    return go;
}

class Builder {
public:
    Builder(engine::World& world, const BodyKit& kit, const char* name) : kit_(kit) {
        root_ = world.createObject(name);
        model_ = child(root_->transform(), BodyPaths::MODEL);
    }

    GameObject* root() const { return root_; }
    Transform* model() const { return model_->transform(); }
    Transform* at(const char* path) const { return root_->transform()->find(path); }

    // The rigid body and its capsule; rotation frozen, as the body components keep it.
    void body() {
        auto* rb = root_->addComponent<engine::Rigidbody>();
        rb->setMass(kMass);
        rb->setFreezeRotation(true);
        auto* capsule = root_->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(kRootRadius);
        capsule->setHeight(kTall);
        capsule->setCenter({0, kTall * 0.5f, 0});
    }

    void ballTrigger() {
        GameObject* t = child(root_->transform(), BodyPaths::BALL_TRIGGER);
        setLayer(t, Layers::BALL_TRIGGER);
        auto* volume = t->addComponent<engine::CapsuleCollider>();
        volume->setIsTrigger(true);
        volume->setRadius(0.5f);
        volume->setHeight(2.1f);
        volume->setCenter({0, 1.0f, 0.1f});
        child(t->transform(), "lowPoint", {0, 0.05f, 0});
        child(t->transform(), "middlePoint", {0, kMiddleHeight, 0});
        child(t->transform(), "highPoint", {0, kHighHeight, 0});
        child(t->transform(), "topPoint", {0, kTopHeight, 0});
    }

    void skeleton(const engine::Skeleton& s) {
        s.build(*model());
        skeleton_ = &s;
    }

    // The skinned parts and the head and boots, in the kit; the keeper in long sleeves and gloves.
    void parts(bool keeper) {
        const std::string kit = "kits/Mats/" + kit_.kit + "/";
        part(kTrunkPart, "", kit, keeper);
        for (const char* side : {".L", ".R"}) {
            part(kArmPart, side, kit, keeper);
            part(kHandPart, side, kit, keeper);
            part(kLegPart, side, kit, keeper);
        }
        static const std::shared_ptr<engine::Mesh> head = engine::primitives::sphere(kHeadRadius, 16, 12);
        meshOn("head", head, kHeadCentre, "head.mesh", engine::MaterialAssets::load("mats/PlayerHeadMat"));
        static const std::shared_ptr<engine::Mesh> boot = [] {
            auto m = std::make_shared<engine::Mesh>("boot");
            bootShape().moveInto(*m);
            return m;
        }();
        for (const char* side : {".L", ".R"})
            meshOn(std::string("foot") + side, boot, Vector3::zero, std::string("shoe") + side,
                   engine::MaterialAssets::load("mats/PlayerShoesMat"));
    }

    // Off until a played animation carries the body (the leg objects inactive, the trunk ones disabled).
    void limbColliders() {
        for (const char* foot : {BodyPaths::FOOT_L, BodyPaths::FOOT_R}) {
            GameObject* leg = collider<engine::CapsuleCollider>(at(foot), BodyPaths::LEG_COLLIDER,
                                                                {0, 0.16f, 0.02f}, 0.075f, 0.5f);
            leg->setActive(false);
        }
        trunkCollider(BodyPaths::UP_BODY_COLLIDER, {0, 0.2f, 0}, 0.2f, 0.75f);
        trunkCollider(BodyPaths::DOWN_BODY_COLLIDER, {0, -0.08f, 0}, 0.19f, 0.55f);
    }

    // Marked as hands: the ball's contact rules let a glove keep more of the ball's pace than the body.
    void handColliders() {
        for (const char* hand : {BodyPaths::HAND_L, BodyPaths::HAND_R}) {
            GameObject* go = child(at(hand), BodyPaths::HAND_COLLIDER, {0, -0.07f, 0.02f});
            go->addComponent<engine::SphereCollider>()->setRadius(0.1f);
            go->addComponent<KeeperHand>();
            go->setActive(false);
        }
    }

    // The keeper's legs and body parts relay their contacts to the save states as the hands do.
    void keeperRelays() {
        for (const char* foot : {BodyPaths::FOOT_L, BodyPaths::FOOT_R})
            at((std::string(foot) + "/" + BodyPaths::LEG_COLLIDER).c_str())
                ->gameObject()
                ->addComponent<KeeperHand>();
        for (const char* trunk : {BodyPaths::UP_BODY_COLLIDER, BodyPaths::DOWN_BODY_COLLIDER})
            at(trunk)->gameObject()->addComponent<KeeperHand>()->isBody = true;
    }

    // The relays meet the ball and nothing else: a glove brushing the grass or a post is no save.
    void relaysOnBallLayer() {
        for (Transform* t : everything(root_->transform())) {
            if (t->gameObject()->getComponent<KeeperHand>())
                setLayer(t->gameObject(), Layers::ONLY_COLLIDE_BALL);
        }
    }

    // Points measured from a clip's pose, on a holder that the body component measures and destroys.
    void markers(const std::vector<std::pair<std::string, Vector3>>& points) {
        GameObject* holder = child(root_->transform(), BodyPaths::MARKERS);
        for (const auto& [name, at] : points)
            child(holder->transform(), name, at);
    }

    // Where a point of the posed body lies from the root, with the body posed by a clip at its time.
    Vector3 measure(const engine::Skeleton& s, const engine::AnimationClip& clip, float time,
                    const std::vector<const char*>& paths) {
        std::vector<Transform*> bones = s.bind(*model());
        engine::Pose pose = s.restPose();
        clip.sampleClamped(time, pose);
        setPose(bones, pose);
        Vector3 sum = Vector3::zero;
        for (const char* p : paths)
            sum = sum + root_->transform()->inverseTransformPoint(at(p)->position());
        setPose(bones, s.restPose());
        return sum * (1.0f / static_cast<float>(paths.size()));
    }

    static void setPose(const std::vector<Transform*>& bones, const engine::Pose& pose) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (!bones[i]) continue;
            bones[i]->setLocalPosition(pose[i].position);
            bones[i]->setLocalRotation(pose[i].rotation);
        }
    }

    // The root and every collider but the ball sensor: the ball tells a keeper's hand by the tag it hits.
    void tagColliders(const char* tag, const char* layer) {
        for (Transform* t : everything(root_->transform())) {
            GameObject* go = t->gameObject();
            bool collider = go->getComponent<engine::Collider>() && go->name() != BodyPaths::BALL_TRIGGER;
            if (!collider && t != root_->transform()) continue;
            go->setTag(tag);
            setLayer(go, layer);
        }
    }

private:
    template <class C>
    GameObject* collider(Transform* parent, const char* name, Vector3 center, float radius, float height) {
        GameObject* go = child(parent, name);
        auto* c = go->addComponent<C>();
        c->setRadius(radius);
        c->setHeight(height);
        c->setCenter(center);
        return go;
    }

    void trunkCollider(const char* path, Vector3 center, float radius, float height) {
        std::string p(path);
        std::size_t slash = p.rfind('/');
        GameObject* go = collider<engine::CapsuleCollider>(
            at(p.substr(0, slash).c_str()), p.substr(slash + 1).c_str(), center, radius, height);
        go->getComponent<engine::CapsuleCollider>()->setEnabled(false);
    }

    static std::vector<Transform*> everything(Transform* t) {
        std::vector<Transform*> out{t};
        for (std::size_t i = 0; i < out.size(); ++i) {
            for (int c = 0; c < out[i]->childCount(); ++c)
                out.push_back(out[i]->child(c));
        }
        return out;
    }

    // Under the skeleton only: the parts beside it take the names of bones ("hand.L").
    Transform* bone_(const std::string& name) const {
        Transform* armature = at(BodyPaths::ARMATURE);
        for (Transform* t : everything(armature ? armature : model())) {
            if (t->gameObject()->name() == name) return t;
        }
        engine::Log::error("body: no bone " + name);
        return nullptr;
    }

    // One skinned part under the model, shaped round the skeleton's joints at rest. Every body of one
    // skeleton and kind shares the part's mesh (building them per body would be most of a scene load); each
    // binds its own bones by name. Shared meshes never change.
    void part(const PartSpec& spec, const std::string& side, const std::string& kit, bool keeper) {
        using Key = std::tuple<const engine::Skeleton*, bool, std::string>;
        static std::map<Key, PartMesh> shared;
        GameObject* go = child(model(), std::string(spec.name) + side);
        PartMesh& built = shared[Key{skeleton_, keeper, go->name()}];
        if (!built.mesh) built = build(spec, side, keeper, go->transform());
        std::vector<engine::Ref<Transform>> bones;
        for (const std::string& name : built.bones)
            bones.emplace_back(bone_(name));
        auto* r = go->addComponent<engine::SkinnedMeshRenderer>();
        r->sharedMesh = built.mesh;
        r->bones = std::move(bones);
        r->setSharedMaterial(*spec.kitPart ? engine::MaterialAssets::load(kit + spec.kitPart)
                                           : engine::MaterialAssets::load("mats/PlayerBodyMat"));
    }

    // Skeletons of the same rest pose (the players', the keepers', the menus') share the parts they shape
    // alike: all but the keeper's sleeves and gloves.
    PartMesh build(const PartSpec& spec, const std::string& side, bool keeper, Transform* part) {
        const bool keepers = keeper && (spec.kind == PartKind::Arm || spec.kind == PartKind::Hand);
        std::pair<std::string, std::vector<float>> rest{
            part->gameObject()->name() + (keepers ? "/keeper" : ""), {}};
        Joints joints;
        for (Transform* t : skeleton_->bind(*model())) {
            if (!t) continue;
            const engine::Matrix4x4 m = part->worldToLocalMatrix() * t->localToWorldMatrix();
            rest.first += "/" + t->gameObject()->name();
            for (int k = 0; k < 16; ++k)
                rest.second.push_back(m[k]);
            joints.at.emplace(t->gameObject()->name(), m.multiplyPoint3x4(Vector3::zero));
        }
        static std::map<std::pair<std::string, std::vector<float>>, PartMesh> alike;
        PartMesh& built = alike[rest];
        if (built.mesh) return built;
        ShapedPart shaped = shapeOf(spec, joints, side, keeper);
        built = {std::make_shared<engine::Mesh>(part->gameObject()->name()), std::move(shaped.bones)};
        std::vector<engine::Matrix4x4> bindposes;
        for (const std::string& name : built.bones) {
            Transform* b = bone_(name);
            bindposes.push_back(b ? b->worldToLocalMatrix() * part->localToWorldMatrix()
                                  : engine::Matrix4x4::identity);
        }
        shaped.geometry.moveInto(*built.mesh);
        built.mesh->setBindposes(std::move(bindposes));
        return built;
    }

    // A mesh the batching keeps, on its bone.
    void meshOn(const std::string& bone, std::shared_ptr<engine::Mesh> mesh, Vector3 at,
                const std::string& name, std::shared_ptr<engine::Material> material) {
        Transform* b = bone_(bone);
        if (!b) return;
        GameObject* go = child(b, name, at);
        go->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
        go->addComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    }

    GameObject* root_;
    GameObject* model_;
    BodyKit kit_;
    const engine::Skeleton* skeleton_ = nullptr;
};

// Controllers are shared and never change: each is checked once, for the first body it is loaded for.
std::shared_ptr<const engine::AnimatorController> controllerFor(const AnimRequirements::Body& body) {
    static std::map<std::string_view, std::weak_ptr<const engine::AnimatorController>> checked;
    auto c = engine::AnimationAssets::loadController(body.controller);
    if (!c) return c;
    std::weak_ptr<const engine::AnimatorController>& last = checked[body.controller];
    if (last.lock() != c) {
        AnimRequirements::check(*c, body);
        last = c;
    }
    return c;
}

void animate(Builder& b, std::shared_ptr<const engine::AnimatorController> controller) {
    b.model()->gameObject()->addComponent<engine::Animator>()->setController(std::move(controller));
}

// The header meets the ball with the forehead, as at the start of the jumping header.
Vector3 jumpPoint(Builder& b, const engine::AnimatorController& c) {
    const engine::AnimationClip* clip = c.clips().findClip("JumpUpHead");
    if (!clip) return {0, 1.9f, 0.15f};
    return b.measure(c.skeleton(), *clip, 0, {BodyPaths::HEAD}) + Vector3{0, 0.1f, 0.1f};
}

// The palettes of every body: light skin tones first (0 to 3), then dark ones; hair; shoes.
void palette(PlayerColors& colors) {
    colors.skinColors = {{0.96f, 0.8f, 0.69f, 1}, {0.91f, 0.72f, 0.58f, 1}, {0.84f, 0.64f, 0.48f, 1},
                         {0.76f, 0.56f, 0.4f, 1}, {0.5f, 0.33f, 0.22f, 1},  {0.34f, 0.22f, 0.15f, 1}};
    colors.hairColors = {{0.22f, 0.14f, 0.08f, 1}, {0.08f, 0.07f, 0.07f, 1}, {0.8f, 0.66f, 0.35f, 1},
                         {0.65f, 0.3f, 0.12f, 1},  {0.45f, 0.3f, 0.16f, 1},  {0.6f, 0.6f, 0.6f, 1}};
    colors.shoesColors = {{0.08f, 0.08f, 0.08f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.12f, 0.1f, 1},
                          {0.15f, 0.3f, 0.85f, 1},  {0.9f, 0.75f, 0.2f, 1},   {0.55f, 0.9f, 0.2f, 1},
                          {0.95f, 0.5f, 0.1f, 1},   {0.95f, 0.45f, 0.7f, 1}};
}

template <class R>
R* rendererAt(GameObject* root, const char* path) {
    Transform* t = root->transform()->find(path);
    return t ? t->gameObject()->getComponent<R>() : nullptr;
}

// The looks components wired to the rig's parts. The keeper's kit is his own: no clothes or number.
void dressing(GameObject* root, bool keeper) {
    palette(*root->addComponent<PlayerColors>());
    using Skinned = engine::SkinnedMeshRenderer;
    if (!keeper) {
        auto* clothes = root->addComponent<SetClothes>();
        clothes->bodyRender = rendererAt<Skinned>(root, BodyPaths::BODY_PART);
        clothes->armRender1 = rendererAt<Skinned>(root, BodyPaths::ARM_PART_L);
        clothes->armRender2 = rendererAt<Skinned>(root, BodyPaths::ARM_PART_R);
        clothes->legRender1 = rendererAt<Skinned>(root, BodyPaths::LEG_PART_L);
        clothes->legRender2 = rendererAt<Skinned>(root, BodyPaths::LEG_PART_R);
        clothes->shoseRender1 = rendererAt<engine::MeshRenderer>(root, BodyPaths::SHOE_L);
        clothes->shoseRender2 = rendererAt<engine::MeshRenderer>(root, BodyPaths::SHOE_R);
        root->addComponent<SetNumber>()->matNumberForKick =
            engine::MaterialAssets::load("mats/PlayerNumberMat");
    }
    auto* skin = root->addComponent<SetSkin>();
    skin->head = rendererAt<engine::MeshRenderer>(root, BodyPaths::HEAD_MESH);
    skin->bodyRender = rendererAt<Skinned>(root, BodyPaths::BODY_PART);
    skin->armRender1 = rendererAt<Skinned>(root, BodyPaths::ARM_PART_L);
    skin->armRender2 = rendererAt<Skinned>(root, BodyPaths::ARM_PART_R);
    skin->legRender1 = rendererAt<Skinned>(root, BodyPaths::LEG_PART_L);
    skin->legRender2 = rendererAt<Skinned>(root, BodyPaths::LEG_PART_R);
    skin->handRender1 = rendererAt<Skinned>(root, BodyPaths::HAND_PART_L);
    skin->handRender2 = rendererAt<Skinned>(root, BodyPaths::HAND_PART_R);
}

}  // namespace

BodyKit BodyKit::home() {
    return {"16"};
}

BodyKit BodyKit::away() {
    return {"2"};
}

BodyKit BodyKit::keeper() {
    return {"keeper"};
}

engine::GameObject* buildPlayerBody(engine::World& world, const BodyKit& kit) {
    Builder b(world, kit, "Player");
    b.body();
    b.ballTrigger();
    auto controller = controllerFor(AnimRequirements::player());
    if (!controller) return b.root();
    b.skeleton(controller->skeleton());
    b.parts(false);
    b.limbColliders();
    b.markers({{"jumpUpTrans", jumpPoint(b, *controller)}});
    b.root()->setTag(UTags::PLAYER);
    dressing(b.root(), false);
    animate(b, controller);
    return b.root();
}

engine::GameObject* buildMenuPlayerBody(engine::World& world) {
    Builder b(world, BodyKit::home(), "MenuPlayer");
    auto controller = controllerFor(AnimRequirements::menu());
    if (!controller) return b.root();
    b.skeleton(controller->skeleton());
    b.parts(false);
    dressing(b.root(), false);
    animate(b, controller);
    return b.root();
}

engine::GameObject* buildKeeperBody(engine::World& world, const BodyKit& kit) {
    Builder b(world, kit, "Keeper");
    b.body();
    b.ballTrigger();
    auto controller = controllerFor(AnimRequirements::keeper());
    if (!controller) return b.root();
    const engine::Skeleton& s = controller->skeleton();
    b.skeleton(s);
    b.parts(true);
    b.limbColliders();
    b.handColliders();
    b.keeperRelays();
    std::string palmL = std::string(BodyPaths::HAND_L) + "/" + BodyPaths::PALM_L;
    std::string palmR = std::string(BodyPaths::HAND_R) + "/" + BodyPaths::PALM_R;
    std::vector<std::pair<std::string, Vector3>> points;
    for (const SavePoint& p : kSavePoints) {
        const engine::AnimationClip* clip = controller->clips().findClip(p.clip);
        if (!clip) continue;
        std::vector<const char*> hands{palmL.c_str()};
        if (!p.leftHandOnly) hands.push_back(palmR.c_str());
        points.emplace_back(p.marker, b.measure(s, *clip, clip->length(), hands));
    }
    b.markers(points);
    b.tagColliders(UTags::KEEPER, Layers::KEEPER);
    b.relaysOnBallLayer();
    dressing(b.root(), true);
    animate(b, controller);
    return b.root();
}

engine::GameObject* buildWallBody(engine::World& world, const BodyKit& kit) {
    Builder b(world, kit, "WallPlayer");
    b.body();
    b.root()->setTag(UTags::WALL);
    auto set = engine::AnimationAssets::loadSet("anim/player_body");
    if (!set) return b.root();
    b.skeleton(set->skeleton());
    b.parts(false);
    // Held in the first wall stance: the bones keep the pose, nothing animates them.
    if (const engine::AnimationClip* stance = set->findClip("Wall1")) {
        engine::Pose pose = set->skeleton().restPose();
        stance->sampleClamped(0, pose);
        Builder::setPose(set->skeleton().bind(*b.model()), pose);
    }
    dressing(b.root(), false);
    return b.root();
}
