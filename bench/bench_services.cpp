// What the screens and the kick pay for texts and sounds: a language lookup (every screen refresh asks
// many), reading the whole language table after a change of language, and one pooled one-shot from the
// request until its source is back in the pool.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "services/LM.h"
#include "services/SoundManager.h"

namespace {

void BM_LanguageLookup(benchmark::State& state) {
    LM::reset();
    LM::getText("order2");  // the table is read on the first lookup
    for (auto _ : state)
        benchmark::DoNotOptimize(LM::getText("IMPORTANT_MATCH_WIN"));
}
BENCHMARK(BM_LanguageLookup);

void BM_LanguageTableRead(benchmark::State& state) {
    int language = 0;
    for (auto _ : state) {
        LM::setCURRENT_LANG(language++ % 13);
        LM::SetSource();
    }
    LM::reset();
}
BENCHMARK(BM_LanguageTableRead)->Unit(benchmark::kMillisecond);

// Sixteen overlapping kicks of a 0.3 s clip, and the frames until every source is back in the pool.
void BM_OneShotsThroughThePool(benchmark::State& state) {
    engine::World world;
    world.addSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::AudioDevice>()));
    auto* manager = world.createObject("SoundManager")->addComponent<SoundManager>();
    auto clip = engine::AudioClip::create("kick", std::vector<float>(6615, 0.1f), 1, 22050);
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i)
            SoundManager::playSound(clip, 0, 1, 1);
        while (manager->playingCount() > 0)
            world.step();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(world.timeState().frameCount),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneShotsThroughThePool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
