// The cost of one frame for a kick scene's 23 bodies of the real rig (22 field players and the keeper):
// some run in the speed blend, some strike again and again, some fade between states, the keeper dives.
#include <benchmark/benchmark.h>

#include <string>

#include "content/BodyRig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kPlayers = 22;

// Plays its state again whenever it has played out.
struct Replay : engine::Component {
    engine::Animator* animator = nullptr;
    std::string state;
    void update() override {
        if (animator->isCurrentState(state) && animator->currentNormalizedTime() < 1) return;
        animator->play(state, 0);
    }
};

// A fade between two states whenever the last one has ended.
struct Fade : engine::Component {
    engine::Animator* animator = nullptr;
    bool toRun = true;
    void update() override {
        if (!animator->nextStateName().empty()) return;
        animator->crossFadeInFixedTime(toRun ? "Run" : "DefenceWalk", 0.3f);
        toRun = !toRun;
    }
};

engine::Animator* place(engine::GameObject* body, int i) {
    body->transform()->setPosition({static_cast<float>(i % 8) * 2, 0, static_cast<float>(i / 8) * 3});
    body->getComponent<engine::Rigidbody>()->setIsKinematic(true);
    return body->transform()->find("Model")->gameObject()->getComponent<engine::Animator>();
}

void BM_BodiesFrame(benchmark::State& state) {
    engine::World world;
    const char* strikes[] = {"ShootStright_R", "ShootCurve_L", "SlideTacle_R", "ShootVolly_L"};
    for (int i = 0; i < kPlayers; ++i) {
        engine::Animator* a = place(buildPlayerBody(world, i % 2 ? BodyKit::away() : BodyKit::home()), i);
        if (!a || !a->controller()) {
            state.SkipWithError("no player controller");
            return;
        }
        switch (i % 3) {
            case 0:
                a->setFloat("Speed", 0.3f + 0.04f * static_cast<float>(i));
                break;
            case 1: {
                auto* f = a->gameObject()->addComponent<Fade>();
                f->animator = a;
                break;
            }
            default: {
                auto* r = a->gameObject()->addComponent<Replay>();
                r->animator = a;
                r->state = strikes[i % 4];
                break;
            }
        }
    }
    engine::Animator* k = place(buildKeeperBody(world), kPlayers);
    auto* dive = k->gameObject()->addComponent<Replay>();
    dive->animator = k;
    dive->state = "SaveCloseLow";
    world.runFrames(30);
    for (auto _ : state)
        world.step();
    state.counters["bodies"] = kPlayers + 1;
    state.counters["bones"] = static_cast<double>((kPlayers + 1) * k->boneCount());
    state.counters["per_body"] = benchmark::Counter(
        kPlayers + 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BodiesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
