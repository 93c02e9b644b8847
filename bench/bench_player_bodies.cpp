// The cost of one frame of a kick scene's 22 outfield bodies with their game components (on the test rig),
// over the physics world with the game's layers: each runs between two points with the steering in the
// speed blend, turns his head toward the ball with his act, and every few seconds stops for a strike
// through the animator wrapper, then runs on; the strikes come in turn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/BallTemplate.h"
#include "core/AniControler.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kBodies = 22;
constexpr float kStrikeEvery = 3.0f;  // seconds between one body's strikes
constexpr float kFirstStrike = 0.5f;

// What an AI state would do with the body each frame: run on until his strike is due, strike standing,
// and when the strike is done fade back into the speed blend.
struct Shuttle : engine::Component {
    PlayerMove* move = nullptr;
    AniControler* ani = nullptr;
    engine::Vector3 a, b;
    bool toB = true;
    bool striking = false;
    float nextStrike = 0;
    void update() override {
        if (striking) return;
        if (engine::Time::time() >= nextStrike) {
            strike();
            return;
        }
        if (move->moveUpdate(toB ? b : a, 5, 0, ArriveMoveEnum::PRE_DECELERATE)) toB = !toB;
    }
    void strike() {
        striking = true;
        nextStrike += kStrikeEvery;
        move->stopMoveNow();
        ani->crossFade("ShootStright_R", 0.1f, [this] {
            striking = false;
            ani->crossFade("IdleOrRun", 0.2f);
        });
    }
};

engine::GameObject* child(engine::World& world, engine::GameObject* parent, const char* name) {
    engine::GameObject* go = world.createObject(name);
    go->transform()->setParent(parent->transform(), false);
    return go;
}

void makeBody(engine::World& world, const std::shared_ptr<const engine::AnimatorController>& c, int i,
              engine::Transform* ball) {
    engine::GameObject* root = world.createObject("player" + std::to_string(i));
    root->setActive(false);
    root->setLayer(Layers::getLayerMask(i < 11 ? Layers::FRIEND : Layers::ENEMEY));
    float x = static_cast<float>(i % 11) * 3 - 15;
    float z = i < 11 ? 10.0f : 25.0f;
    root->transform()->setPosition({x, 0, z});
    engine::GameObject* model = child(world, root, "model");
    c->skeleton().build(*model->transform());
    model->addComponent<engine::Animator>()->setController(c);
    root->addComponent<engine::Rigidbody>()->setMass(70);
    auto* capsule = root->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    engine::GameObject* sensor = child(world, root, "BallTrigger");
    sensor->setLayer(Layers::getLayerMask(Layers::BALL_TRIGGER));  // meets the ball only
    auto* zone = sensor->addComponent<engine::CapsuleCollider>();
    zone->setIsTrigger(true);
    zone->setCenter({0, 1, 0});
    auto* trigger = sensor->addComponent<BallTrigger>();
    trigger->middlePoint = child(world, sensor, "middle")->transform();
    trigger->highPoint = child(world, sensor, "high")->transform();
    trigger->topPoint = child(world, sensor, "top")->transform();
    trigger->middlePoint->setLocalPosition({0, 0.5f, 0});
    trigger->highPoint->setLocalPosition({0, 1.2f, 0});
    trigger->topPoint->setLocalPosition({0, 1.65f, 0});
    engine::GameObject* jump = child(world, child(world, root, "JumpUp"), "jumpUpPoint");
    jump->transform()->setLocalPosition({0, 2.2f, 0.4f});
    auto* ani = root->addComponent<AniControler>();
    auto* move = root->addComponent<PlayerMove>();
    auto* act = root->addComponent<PlayerAct>();
    act->bodyTrans = root->transform();
    act->headTrans = model->transform()->find("Armature/body.down/spine/chest/neck/head");
    act->setLookAtTarget(ball);
    act->onlyTurnHead = true;
    act->setAniControlBySpeed(true);  // into the speed blend
    root->addComponent<BasePlayer>()->jumpUpTrans = jump->transform();
    auto* shuttle = root->addComponent<Shuttle>();
    shuttle->move = move;
    shuttle->ani = ani;
    shuttle->a = {x, 0, z};
    shuttle->b = {x + 2, 0, z + 6};
    shuttle->nextStrike = kFirstStrike + kStrikeEvery * static_cast<float>(i) / kBodies;
    root->setActive(true);
}

void BM_PlayerBodiesFrame(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Warning);
    KickSession::resetStatics();
    if (!GamePhysics::setUp()) {
        state.SkipWithError("the game's layers are not all defined");
        return;
    }
    {
        engine::World world;
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        world.createObject("KickSession")->addComponent<KickSession>()->setPlaying(true);  // heads turn
        auto controller = engine::AnimationAssets::loadController("anim/test_player");
        if (!controller) {
            state.SkipWithError("no controller anim/test_player");
            return;
        }
        engine::GameObject* ground = world.createObject("ground");
        ground->setLayer(Layers::getLayerMask(Layers::GROUND));
        ground->addComponent<engine::PlaneCollider>()->setSize(200, 200);
        engine::GameObject* ball = world.createObject("ball");
        ball->transform()->setPosition({0, BallTemplate::radius, 18});
        for (int i = 0; i < kBodies; ++i)
            makeBody(world, controller, i, ball->transform());
        world.runFrames(60);
        for (auto _ : state)
            world.step();
        state.SetItemsProcessed(state.iterations() * kBodies);
    }
    GamePhysics::tearDown();
    KickSession::resetStatics();
}
BENCHMARK(BM_PlayerBodiesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
