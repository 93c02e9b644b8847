// The ball's per-frame cost: one flight step, one prediction update, and one whole frame of a ball in
// flight toward the goal under the physics world.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/Templates.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallFlight.h"
#include "core/MovePredict.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/FakeBallBody.h"

namespace {

// A curling shot high over the box, where every test of the dip runs.
BallFlight::State highCurler() {
    BallFlight::State s;
    s.position = {1, 3, 30};
    s.velocity = {3, 2, 25};
    s.angularVelocity = {0, -12, 0};
    s.shootPos = {0, 0, 10};
    return s;
}

void BM_FlightStep(benchmark::State& state) {
    BallFlight::State s = highCurler();
    for (auto _ : state) {
        BallFlight::Step step = BallFlight::step(s, 1.0f / 60.0f);
        benchmark::DoNotOptimize(step);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FlightStep);

void BM_MovePredictUpdate(benchmark::State& state) {
    engine::World world;
    engine::GameObject* goal = world.createObject("door");
    goal->transform()->setPosition({0, 0, 40});
    world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>()->doorTrans = goal->transform();
    engine::GameObject* go = world.createObject("ball");
    auto* body = go->addComponent<FakeBallBody>();
    go->addComponent<Ball>();
    MovePredict* predict = go->addComponent<MovePredict>();
    BallFlight::State s = highCurler();
    body->setPosition(s.position);
    body->setVelocity(s.velocity);
    world.step();
    for (auto _ : state) {
        predict->update();
        benchmark::DoNotOptimize(predict->estPosOfdot5);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MovePredictUpdate);

// A kick scene's ball in flight: the physics step with the pitch, the goal's frame, nets and triggers,
// the ball's contact rules, its flight step and prediction, the goal net and the shadow. The curler is
// struck again before it reaches the net, so every frame measured is one of flight.
void BM_BallInFlightFrame(benchmark::State& state) {
    KickSession::resetStatics();
    GamePhysics::setUp();
    {
        engine::World world;
        auto* physics = world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerTemplates(world);
        KickSession* session = world.createObject("KickSession")->addComponent<KickSession>();
        auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        buildPitch(world);
        engine::GameObject* door = world.instantiate(kDoorTemplate);
        objects->doorTrans = door->transform();
        objects->leftPostTrans = door->transform()->find("leftPost");
        objects->rightPostTrans = door->transform()->find("rightPost");
        engine::GameObject* go = world.instantiate(kBallTemplate);
        Ball* ball = go->getComponent<Ball>();
        BallBody* body = go->getComponent<BallBody>();
        auto strike = [&] {
            body->setPosition({-9, BallTemplate::radius, 17});
            body->setVelocity({4, 6.6f, 25.2f});
            body->setAngularVelocity({7, 14, 0});
            ball->reset();
            session->playerControlTime = 1;
        };
        world.runFrames(2);
        strike();
        // Where a physics step's time goes; five frames in six have one.
        double bullet = 0, engineSide = 0;
        int steps = 0;
        for (auto _ : state) {
            float stepped = engine::Time::fixedTime();
            world.step();
            if (engine::Time::fixedTime() != stepped) {
                bullet += physics->lastStepTimes().bulletSeconds;
                engineSide += physics->lastStepTimes().engineSeconds;
                ++steps;
            }
            if (body->position().z > 38) strike();
        }
        if (steps > 0) {
            state.counters["step_bullet_us"] = bullet / steps * 1e6;
            state.counters["step_engine_us"] = engineSide / steps * 1e6;
        }
    }
    GamePhysics::tearDown();
    KickSession::resetStatics();
}
BENCHMARK(BM_BallInFlightFrame);

}  // namespace

BENCHMARK_MAIN();
