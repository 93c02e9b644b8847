// The keeper's decision loop: one late step of his home state with a shot in flight 16 m out, past his
// reaction, so every test of the loop and the positioning runs: both plane crossings, the reflex, dive
// and jump tests and the step across to the crossing.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/keeper/KeeperAI.h"
#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/Templates.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/Keeper.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The pitch, the goal, the ball and the keeper 1.5 m off his line in his home state.
struct KeeperWorld {
    KeeperWorld() {
        KickSession::resetStatics();
        engine::Random::InitState(16);
        GamePhysics::setUp();
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerTemplates(world);
        session = world.createObject("KickSession")->addComponent<KickSession>();
        auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        buildPitch(world);
        engine::GameObject* door = world.instantiate(kDoorTemplate);
        objects->doorTrans = door->transform();
        objects->leftPostTrans = door->transform()->find("leftPost");
        objects->rightPostTrans = door->transform()->find("rightPost");
        engine::GameObject* ballObject = world.instantiate(kBallTemplate);
        ball = ballObject->getComponent<Ball>();
        objects->ball = ball;
        body = ballObject->getComponent<BallBody>();
        engine::GameObject* keeperObject = world.instantiate(kKeeperTemplate);
        objects->keeper = keeperObject;
        keeperObject->transform()->setPosition({0, 0, GameConfig::doorPos.z - 1.5f});
        keeperObject->transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
        world.runFrames(2);
        home = keeperObject->getComponent<Keeper>()->setAI<KeeperAI>();
        home->getStandPoint(0);
        home->init();
        world.runFrames(2);
    }
    ~KeeperWorld() {
        KickSession::resetStatics();
        GamePhysics::tearDown();
    }

    // A shot from 16 m out toward the far corner, struck a second ago.
    void shotInFlight() {
        body->setPosition({-1.0f, 1.0f, GameConfig::doorPos.z - 16});
        body->setVelocity({2.0f, 3.0f, 20.0f});
        body->setAngularVelocity({0, 3, 0});
        ball->reset();
        session->setPlaying(true);
        session->isFirstBallReady = true;
        session->shootedNum = 1;
        session->playerControlTime = 1;
        session->shootTime = engine::Time::time() - 1;
        world.step();
    }

    engine::World world;
    KickSession* session = nullptr;
    Ball* ball = nullptr;
    BallBody* body = nullptr;
    KeeperAI* home = nullptr;
};

void BM_KeeperDecisionLoop(benchmark::State& state) {
    KeeperWorld k;
    k.shotInFlight();
    for (auto _ : state)
        k.home->lateUpdate();
    // A hand-over would leave the rest of the figure measuring a replaced state.
    if (k.home->replaced()) state.SkipWithError("the home state handed over");
    state.SetLabel("one late step of his home state, a shot 16 m out in flight");
}
BENCHMARK(BM_KeeperDecisionLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
