// The cost of one frame of animation for a kick scene's 23 bodies of the test rig: some run in the
// speed blend, some cross-fade back and forth, the rest play the strike and idle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr int kBodies = 23;

// Keeps a body busy: a fade between Run and Walk whenever the last one has ended.
struct FadeDriver : engine::Component {
    engine::Animator* animator = nullptr;
    bool toRun = true;
    void update() override {
        if (!animator->nextStateName().empty()) return;
        animator->crossFadeInFixedTime(toRun ? "Run" : "Walk", 0.3f);
        toRun = !toRun;
    }
};

// Plays the strike again once it is done.
struct StrikeDriver : engine::Component {
    engine::Animator* animator = nullptr;
    void update() override {
        if (animator->isCurrentState("ShootStright_R") && animator->currentNormalizedTime() < 1) return;
        animator->play("ShootStright_R", 0);
    }
};

engine::Animator* makeBody(engine::World& world, const std::shared_ptr<const engine::AnimatorController>& c,
                           int i) {
    engine::GameObject* go = world.createObject("body" + std::to_string(i));
    go->transform()->setPosition({static_cast<float>(i), 0, 0});
    c->skeleton().build(*go->transform());
    auto* a = go->addComponent<engine::Animator>();
    a->setController(c);
    return a;
}

void BM_AnimatedBodiesFrame(benchmark::State& state) {
    engine::World world;
    auto controller = engine::AnimationAssets::loadController("anim/test_player");
    if (!controller) {
        state.SkipWithError("no controller anim/test_player");
        return;
    }
    for (int i = 0; i < kBodies; ++i) {
        engine::Animator* a = makeBody(world, controller, i);
        switch (i % 3) {
            case 0:
                a->setBool("RunOrStandBool", true);
                a->setFloat("Speed", 0.2f + 0.03f * i);
                break;
            case 1:
                a->gameObject()->addComponent<FadeDriver>()->animator = a;
                break;
            default:
                if (i % 2) a->gameObject()->addComponent<StrikeDriver>()->animator = a;
                break;
        }
    }
    world.runFrames(30);
    for (auto _ : state)
        world.step();
    state.counters["bodies"] = kBodies;
    state.counters["bones"] = kBodies * controller->skeleton().boneCount();
    state.counters["per_body"] = benchmark::Counter(
        kBodies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatedBodiesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
