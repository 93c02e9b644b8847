/*
 * Builds a world with physics, layers, a ground and a kick session, and lets a test drive it one
 * frame at a time. SetUp must come first, because the builders need the layer names and the loaded
 * controller it provides; makePlayer and makeBall then place actors, and steps or stepUntil run
 * the frames. A test reaches the parts of a player through the plain pointers in Body. FrameHook
 * puts a call inside a running frame, and LogLines captures what the log reports meanwhile.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/BallTemplate.h"
#include "core/AniControler.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PhysicsSeam.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Runs a function in the frame's update or late step, as a state's own code would.
class FrameHook : public engine::Component {
public:
    // Runs once: the slot is emptied before the call, so the function may store a new one here for
    // the next update. An empty slot is skipped.
    std::function<void()> onUpdate;
    std::function<void()> onLate;
    void update() override {
        // The exchange hands back the old function as a temporary that lives until the call ends,
        // so storing a new one from inside does not destroy the closure that is running.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void lateUpdate() override {
        if (onLate) std::exchange(onLate, nullptr)();
    }
};

// Collects warnings and errors while alive.
class LogLines {
public:
    LogLines() {
        // The listener that was active is kept for the destructor to put back. Nested collectors
        // must therefore end in the reverse order of their creation, as locals do.
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            // The text arrives as a view, so it is copied into a string that can be read after the
            // log call.
            if (level != engine::LogLevel::Debug) lines.emplace_back(text);
        });
    }
    ~LogLines() { engine::Log::setListener(previous_); }
    // The installed listener holds this object's address, so a copy would collect nothing and its
    // destructor would restore the old listener too early.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Matches a part of a line with its case, so a test need not know the full message.
    bool has(std::string_view part) const {
        for (const std::string& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};

// A kick scene with physics, a ground and one outfield player built like a template: the test rig's
// skeleton on a "model" child with its animator, a body and capsule on the root, a ball sensor child with
// its four touch markers, leg and body-part colliders and a jump marker. 60 frames a second.
class PlayerBodyTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    // Heights of the touch markers above the player's feet.
    static constexpr float kMiddle = 0.5f;
    static constexpr float kHigh = 1.2f;
    static constexpr float kTop = 1.65f;

    // Borrowed pointers into one player; they dangle once its object is destroyed.
    struct Body {
        engine::GameObject* root = nullptr;
        BasePlayer* player = nullptr;
        engine::Animator* animator = nullptr;
        AniControler* ani = nullptr;
        PlayerMove* move = nullptr;
        PlayerAct* act = nullptr;
        BallTrigger* trigger = nullptr;
        engine::Rigidbody* rig = nullptr;
        engine::Transform* head = nullptr;
        engine::Transform* bodyDown = nullptr;
    };

    void SetUp() override {
        const char* names[] = {Layers::GROUND, Layers::FRIEND, Layers::ENEMEY, Layers::BALL_TRIGGER,
                               Layers::BALL};
        // The names take layers 8 to 12 in the order of the array: the ground gets 8 and the ball
        // 12. They have to be known before an object is put on a layer by name.
        for (int i = 0; i < 5; ++i)
            engine::Physics::setLayerName(8 + i, names[i]);
        PhysicsSeam::setLayerLookup([](std::string_view n) { return engine::LayerMask::NameToLayer(n); });
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(1234);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        session = world.createObject("KickSession")->addComponent<KickSession>();
        controller = engine::AnimationAssets::loadController("anim/test_player");
        ASSERT_TRUE(controller);
        engine::GameObject* ground = world.createObject("ground");
        ground->setLayer(Layers::getLayerMask(Layers::GROUND));
        ground->addComponent<engine::PlaneCollider>()->setSize(200, 200);
    }

    engine::GameObject* child(engine::GameObject* parent, const std::string& name, engine::Vector3 local) {
        engine::GameObject* go = world.createObject(name);
        // With false the child keeps its local pose instead of its world pose, so the position set
        // next counts from the parent.
        go->transform()->setParent(parent->transform(), false);
        go->transform()->setLocalPosition(local);
        return go;
    }

    // Position and yaw in degrees apply to the root, whose origin is at the feet. A null
    // controller means the one SetUp loaded.
    Body makePlayer(const std::string& name, engine::Vector3 at = {0, 0, 0}, float yaw = 0,
                    std::shared_ptr<const engine::AnimatorController> withController = nullptr) {
        Body b;
        b.root = world.createObject(name);
        b.root->setActive(false);  // everything in place before anything wakes
        b.root->setTag("player");
        b.root->transform()->setPosition(at);
        b.root->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));

        engine::GameObject* model = child(b.root, "model", {0, 0, 0});
        const auto& c = withController ? withController : controller;
        // The bones must exist before the head and body paths are looked up below.
        c->skeleton().build(*model->transform());
        b.animator = model->addComponent<engine::Animator>();
        b.animator->setController(c);
        b.head = model->transform()->find("Armature/body.down/spine/chest/neck/head");
        b.bodyDown = model->transform()->find("Armature/body.down");

        b.rig = b.root->addComponent<engine::Rigidbody>();
        b.rig->setMass(70);
        auto* capsule = b.root->addComponent<engine::CapsuleCollider>();
        // 1.8 high around a centre at 0.9, the capsule reaches from the feet at 0 to 1.8.
        capsule->setRadius(0.3f);
        capsule->setHeight(1.8f);
        capsule->setCenter({0, 0.9f, 0});

        engine::GameObject* sensor = child(b.root, "BallTrigger", {0, 0, 0});
        sensor->setLayer(Layers::getLayerMask(Layers::BALL_TRIGGER));
        auto* zone = sensor->addComponent<engine::CapsuleCollider>();
        // As a trigger the zone notices the ball without pushing it. Its radius of 0.6 reaches 0.3
        // beyond the body capsule.
        zone->setIsTrigger(true);
        zone->setRadius(0.6f);
        zone->setHeight(2.2f);
        zone->setCenter({0, 1.1f, 0});
        b.trigger = sensor->addComponent<BallTrigger>();
        b.trigger->lowPoint = child(sensor, "low", {0, 0.1f, 0})->transform();
        b.trigger->middlePoint = child(sensor, "middle", {0, kMiddle, 0})->transform();
        b.trigger->highPoint = child(sensor, "high", {0, kHigh, 0})->transform();
        b.trigger->topPoint = child(sensor, "top", {0, kTop, 0})->transform();

        engine::GameObject* legs = child(b.root, "leg", {0, 0.4f, 0.1f});
        auto* leg = legs->addComponent<engine::CapsuleCollider>();
        leg->setRadius(0.1f);
        leg->setHeight(0.8f);
        // The two boxes meet without overlap: the upper one spans 1.1 to 1.7, the lower one 0.7 to
        // 1.1.
        auto* up = child(b.root, "upBody", {0, 1.4f, 0})->addComponent<engine::BoxCollider>();
        up->setSize({0.5f, 0.6f, 0.3f});
        auto* down = child(b.root, "downBody", {0, 0.9f, 0})->addComponent<engine::BoxCollider>();
        down->setSize({0.4f, 0.4f, 0.3f});
        engine::GameObject* jumpHolder = child(b.root, "JumpUp", {0, 0, 0});
        engine::GameObject* jumpMarker = child(jumpHolder, "jumpUpPoint", {0, 2.2f, 0.4f});

        b.ani = b.root->addComponent<AniControler>();
        b.move = b.root->addComponent<PlayerMove>();
        b.act = b.root->addComponent<PlayerAct>();
        b.act->bodyTrans = b.root->transform();
        b.act->headTrans = b.head;
        b.player = b.root->addComponent<BasePlayer>();
        b.player->jumpUpTrans = jumpMarker->transform();
        b.player->playerLegs = {leg};
        b.player->upBodyCollider = up;
        b.player->downBodyCollider = down;
        b.player->headTrans = b.head;
        b.player->playerTrans = model->transform();
        b.player->armatureTrans = model->transform()->find("Armature");
        b.root->setActive(true);
        return b;
    }

    // A ball of the kick: tagged, on the ball layer, floating until told otherwise.
    engine::Rigidbody* makeBall(engine::Vector3 at) {
        // The object gets a collider and a body but no Ball component; a test that needs one adds
        // it.
        engine::GameObject* go = world.createObject("ball");
        go->setTag("ball");
        go->setLayer(Layers::getLayerMask(Layers::BALL));
        go->transform()->setPosition(at);
        go->addComponent<engine::SphereCollider>()->setRadius(BallTemplate::radius);
        auto* rig = go->addComponent<engine::Rigidbody>();
        rig->setMass(0.43f);
        rig->setUseGravity(false);
        return rig;
    }

    void steps(int n) { world.runFrames(n); }
    // Steps until done holds; the frames it took, or -1 after limit.
    int stepUntil(const std::function<bool()>& done, int limit = 600) {
        // The step comes before the check, so a condition that already holds still costs a frame
        // and gives 1, not 0. The default limit of 600 frames is 10 s.
        for (int i = 1; i <= limit; ++i) {
            world.step();
            if (done()) return i;
        }
        return -1;
    }

    engine::World world;
    KickSession* session = nullptr;
    std::shared_ptr<const engine::AnimatorController> controller;
};
