#include "content/BodyRig.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/AnimRequirements.h"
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
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using engine::Color;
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

enum class Slot { Shirt, Shorts, Socks, Boots, Skin, Hair, Gloves };
enum class Shape { Box, Capsule, Sphere };

// One low-poly piece of a limb, on its bone: a box (size), a capsule (radius, height) or a sphere (radius).
struct Piece {
    const char* bone;
    Slot slot;
    Shape shape;
    Vector3 size;
    Vector3 center;
};

constexpr Piece kTrunk[] = {
    {"body.down", Slot::Shorts, Shape::Box, {0.34f, 0.22f, 0.22f}, {0, -0.04f, 0}},
    {"spine", Slot::Shirt, Shape::Box, {0.31f, 0.24f, 0.19f}, {0, 0.1f, 0}},
    {"chest", Slot::Shirt, Shape::Box, {0.4f, 0.28f, 0.22f}, {0, 0.1f, 0}},
    {"neck", Slot::Skin, Shape::Capsule, {0.05f, 0.16f, 0}, {0, 0.06f, 0}},
    {"head", Slot::Skin, Shape::Sphere, {0.11f, 0, 0}, {0, 0.1f, 0.01f}},
    {"head", Slot::Hair, Shape::Box, {0.2f, 0.07f, 0.2f}, {0, 0.185f, -0.015f}},
};

// Per side: the sleeve, the arm, the leg, the boot.
constexpr Piece kLimbs[] = {
    {"upperarm", Slot::Shirt, Shape::Capsule, {0.062f, 0.2f, 0}, {0, -0.07f, 0}},
    {"upperarm", Slot::Skin, Shape::Capsule, {0.05f, 0.22f, 0}, {0, -0.17f, 0}},
    {"forearm", Slot::Skin, Shape::Capsule, {0.045f, 0.27f, 0}, {0, -0.125f, 0}},
    {"hand", Slot::Skin, Shape::Box, {0.06f, 0.11f, 0.035f}, {0, -0.06f, 0}},
    {"thigh", Slot::Shorts, Shape::Capsule, {0.088f, 0.26f, 0}, {0, -0.1f, 0}},
    {"thigh", Slot::Skin, Shape::Capsule, {0.072f, 0.28f, 0}, {0, -0.27f, 0}},
    {"shin", Slot::Socks, Shape::Capsule, {0.062f, 0.42f, 0}, {0, -0.2f, 0}},
    {"foot", Slot::Boots, Shape::Box, {0.095f, 0.09f, 0.26f}, {0, -0.035f, 0.055f}},
};

// The keeper's long sleeves and gloves instead of bare forearms and hands.
constexpr Piece kKeeperArms[] = {
    {"forearm", Slot::Shirt, Shape::Capsule, {0.05f, 0.27f, 0}, {0, -0.125f, 0}},
    {"hand", Slot::Gloves, Shape::Box, {0.09f, 0.13f, 0.05f}, {0, -0.065f, 0.01f}},
};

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

    void skeleton(const engine::Skeleton& s) { s.build(*model()); }

    void draw(const Piece& p, const char* side = "") {
        std::string bone = std::string(p.bone) + side;
        Transform* b = bone_(bone);
        if (!b) return;
        GameObject* go = child(b, slotName(p.slot) + "." + bone, p.center);
        go->addComponent<engine::MeshFilter>()->mesh = mesh(p);
        go->addComponent<engine::MeshRenderer>()->setSharedMaterial(material(p.slot));
    }

    void limbs(bool keeper) {
        for (const Piece& p : kTrunk)
            draw(p);
        for (const char* side : {".L", ".R"}) {
            for (const Piece& p : kLimbs) {
                bool replaced = keeper && (std::string(p.bone) == "forearm" || std::string(p.bone) == "hand");
                if (!replaced) draw(p, side);
            }
            if (keeper) {
                for (const Piece& p : kKeeperArms)
                    draw(p, side);
            }
        }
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

    Transform* bone_(const std::string& name) const {
        for (Transform* t : everything(model())) {
            if (t->gameObject()->name() == name) return t;
        }
        engine::Log::error("body: no bone " + name);
        return nullptr;
    }

    static std::string slotName(Slot s) {
        switch (s) {
            case Slot::Shirt:
                return "shirt";
            case Slot::Shorts:
                return "shorts";
            case Slot::Socks:
                return "socks";
            case Slot::Boots:
                return "boots";
            case Slot::Skin:
                return "skin";
            case Slot::Hair:
                return "hair";
            case Slot::Gloves:
                return "gloves";
        }
        return "part";
    }

    Color colorOf(Slot s) const {
        switch (s) {
            case Slot::Shirt:
                return kit_.shirt;
            case Slot::Shorts:
                return kit_.shorts;
            case Slot::Socks:
                return kit_.socks;
            case Slot::Boots:
                return kit_.boots;
            case Slot::Skin:
                return kit_.skin;
            case Slot::Hair:
                return kit_.hair;
            case Slot::Gloves:
                return kit_.gloves;
        }
        return Color::white;
    }

    // One material per slot and body, so dressing one body leaves the others alone.
    std::shared_ptr<engine::Material> material(Slot s) {
        auto& m = materials_[s];
        if (!m) m = engine::Material::create(engine::ShaderKind::Lit, colorOf(s), slotName(s));
        return m;
    }

    // Every body of the run shares one mesh per piece shape: building them per body was most of a
    // scene load. Shared meshes are never changed in place.
    static std::shared_ptr<engine::Mesh> mesh(const Piece& p) {
        using Key = std::tuple<Shape, float, float, float>;
        static std::map<Key, std::shared_ptr<engine::Mesh>> shared;
        std::shared_ptr<engine::Mesh>& m = shared[Key{p.shape, p.size.x, p.size.y, p.size.z}];
        if (!m) m = build(p);
        return m;
    }

    static std::shared_ptr<engine::Mesh> build(const Piece& p) {
        switch (p.shape) {
            case Shape::Box:
                return engine::primitives::box(p.size);
            case Shape::Capsule:
                return engine::primitives::capsule(p.size.x, p.size.y, 8, 4);
            case Shape::Sphere:
                return engine::primitives::sphere(p.size.x, 10, 7);
        }
        return nullptr;
    }

    GameObject* root_;
    GameObject* model_;
    BodyKit kit_;
    std::map<Slot, std::shared_ptr<engine::Material>> materials_;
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

}  // namespace

BodyKit BodyKit::home() {
    return {{0.78f, 0.1f, 0.12f, 1}, Color::white,
            {0.78f, 0.1f, 0.12f, 1}, {0.08f, 0.08f, 0.08f, 1},
            {0.86f, 0.66f, 0.5f, 1}, {0.22f, 0.14f, 0.08f, 1},
            {0.86f, 0.66f, 0.5f, 1}};
}

BodyKit BodyKit::away() {
    return {{0.1f, 0.25f, 0.75f, 1}, {0.1f, 0.12f, 0.3f, 1},   Color::white,
            {0.9f, 0.9f, 0.9f, 1},   {0.55f, 0.38f, 0.26f, 1}, {0.08f, 0.06f, 0.05f, 1},
            {0.55f, 0.38f, 0.26f, 1}};
}

BodyKit BodyKit::keeper() {
    return {{0.55f, 0.85f, 0.1f, 1},  {0.1f, 0.1f, 0.1f, 1},   {0.55f, 0.85f, 0.1f, 1},
            {0.08f, 0.08f, 0.08f, 1}, {0.86f, 0.66f, 0.5f, 1}, {0.45f, 0.3f, 0.12f, 1},
            {0.95f, 0.95f, 0.95f, 1}};
}

engine::GameObject* buildPlayerBody(engine::World& world, const BodyKit& kit) {
    Builder b(world, kit, "Player");
    b.body();
    b.ballTrigger();
    auto controller = controllerFor(AnimRequirements::player());
    if (!controller) return b.root();
    b.skeleton(controller->skeleton());
    b.limbs(false);
    b.limbColliders();
    b.markers({{"jumpUpTrans", jumpPoint(b, *controller)}});
    b.root()->setTag(UTags::PLAYER);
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
    b.limbs(true);
    b.limbColliders();
    b.handColliders();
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
    b.limbs(false);
    // Held in the first wall stance: the bones keep the pose, nothing animates them.
    if (const engine::AnimationClip* stance = set->findClip("Wall1")) {
        engine::Pose pose = set->skeleton().restPose();
        stance->sampleClamped(0, pose);
        Builder::setPose(set->skeleton().bind(*b.model()), pose);
    }
    return b.root();
}
