// The ball's per-frame cost: one flight step and one prediction update.
#include <benchmark/benchmark.h>

#include "controls/MovePredict.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallFlight.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// A body that only holds its values: the cost measured is the game's, not the physics world's.
class HeldBody : public BallBody {
public:
    engine::Vector3 position() const override { return transform()->position(); }
    void setPosition(engine::Vector3 p) override { transform()->setPosition(p); }
    engine::Vector3 velocity() const override { return velocity_; }
    void setVelocity(engine::Vector3 v) override { velocity_ = v; }
    engine::Vector3 angularVelocity() const override { return angularVelocity_; }
    void setAngularVelocity(engine::Vector3 w) override { angularVelocity_ = w; }
    bool isKinematic() const override { return false; }
    void setKinematic(bool) override {}
    float colliderWidth() const override { return 0.22f; }

private:
    engine::Vector3 velocity_{0.0f, 0.0f, 0.0f};
    engine::Vector3 angularVelocity_{0.0f, 0.0f, 0.0f};
};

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
    auto* body = go->addComponent<HeldBody>();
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

}  // namespace

BENCHMARK_MAIN();
