// The cost of the bare frame cycle: the baseline every later scene adds to.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

struct Empty : engine::Component {
    void update() override {}
    void lateUpdate() override {}
    void fixedUpdate() override {}
};

void buildScene(engine::World& w) {
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* go = w.createObject("obj" + std::to_string(i));
        for (int c = 0; c < 3; ++c)
            go->addComponent<Empty>();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::World world;
    buildScene(world);
    world.step();
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_HeadlessFrame);

void BM_SceneLoad(benchmark::State& state) {
    engine::World world;
    world.registerScene("Bench", buildScene);
    world.loadScene("Bench");
    world.step();
    for (auto _ : state) {
        world.loadScene("Bench");
        world.step();  // the load happens at this frame's end
    }
}
BENCHMARK(BM_SceneLoad);

}  // namespace

BENCHMARK_MAIN();
