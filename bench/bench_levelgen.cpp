// What a kick's scene load pays for its layout: one generated kick of each kind (kind, camera, set-up
// and formation), the first kick after a new run (the formation grid built as well), and the first
// read of the scripted levels. A frame at 60 fps is 16.7 ms; a kick must cost far less.
#include <benchmark/benchmark.h>

#include "core/KickSession.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"

namespace {

void setUpRun() {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Random::InitState(7);
    engine::Screen::reset();
    resetLevelGenStatics();
    KickSession::mode = KickGameMode::TEST_LEAGUE;
}

void BM_GenerateKick(benchmark::State& state) {
    setUpRun();
    const auto kind = static_cast<KickType>(state.range(0));
    for (auto _ : state) {
        LevelDataCondition condition{true, kind};
        benchmark::DoNotOptimize(LeagueLevelManager::getData(condition));
    }
}
BENCHMARK(BM_GenerateKick)
    ->ArgName("kind")
    ->Arg(static_cast<int>(KickType::NORMAL))
    ->Arg(static_cast<int>(KickType::CORNOR))
    ->Arg(static_cast<int>(KickType::SIDELINE))
    ->Arg(static_cast<int>(KickType::FREEKICK))
    ->Arg(static_cast<int>(KickType::PENALTY))
    ->Arg(static_cast<int>(KickType::PASS))
    ->Arg(static_cast<int>(KickType::SIDEPASS))
    ->Arg(static_cast<int>(KickType::ONEONONE))
    ->Arg(static_cast<int>(KickType::ONEONONEPASS))
    ->Arg(static_cast<int>(KickType::CHIPSHOT))
    ->Unit(benchmark::kMicrosecond);

// The first normal kick of a run also builds its formation's grid.
void BM_FirstKickOfARun(benchmark::State& state) {
    setUpRun();
    for (auto _ : state) {
        resetLevelGenStatics();
        LevelDataCondition condition{true, KickType::NORMAL};
        benchmark::DoNotOptimize(LeagueLevelManager::getData(condition));
    }
}
BENCHMARK(BM_FirstKickOfARun)->Unit(benchmark::kMicrosecond);

void BM_ScriptedLevelsFirstRead(benchmark::State& state) {
    setUpRun();
    for (auto _ : state) {
        LevelConfProxy::reset();
        benchmark::DoNotOptimize(LevelConfProxy::instance().getDataByLevel(100));
    }
}
BENCHMARK(BM_ScriptedLevelsFirstRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
