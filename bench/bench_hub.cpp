// The hub a player comes back to after every match: loading "LeagueScene" for a career of twenty seasons
// (the hub wakes and reads the career file, runs the start-up pop-ups, starts its five pages and the top
// bar), again and on the run's first visit, and one steady frame of the hub, with the heap allocations it
// makes counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RQuickSim.h"
#include "career/SeasonBooking.h"
#include "content/Scenes.h"
#include "core/SceneNames.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "ui/hub/LeagueMainView.h"

namespace {
std::atomic<std::uint64_t> gNews{0};
}  // namespace

// Every allocation of this program through new is counted, so the steady frame's can be shown.
void* operator new(std::size_t size) {
    gNews.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Matched with the counting new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// A data folder in memory for the run, with a career of twenty seasons in slot 0.
class TwentySeasons {
public:
    TwentySeasons() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        engine::Random::InitState(2024);
        K4RQuickSim::reset();
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bench_hub_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        platform::DataFolder::setRoot(path_);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        K4RGlobalSim& sim = K4RGlobalSim::instance();
        sim.init(28, 10046, "Benchmark Striker", 0);
        for (int season = 0; season < 20; ++season) {
            while (!sim.isLeagueAndCupEnd() &&
                   SeasonBooking::simNextMatch(SeasonBooking::randomResult(), false)) {
            }
            sim.prepareForNextSeason(K4RGlobalCookie::currentLeagueData()->myClub);
        }
        // Midway through the season, every one-time gift given, nothing to rate: the hub's plain return.
        for (int match = 0; match < 10; ++match)
            SeasonBooking::simNextMatch(SeasonBooking::randomResult(), false);
        K4RGlobalStatusVO& career = *K4RGlobalCookie::currentLeagueData();
        career.givenFreeGems = career.freeRefillEnergy = career.shownTransferWindowHint = true;
        K4RGlobalCookie::saveCurrentLeague();
        Cookie::setIsTutoDone(true);
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsReviewd(true);
    }
    ~TwentySeasons() {
        K4RGlobalCookie::reset();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TwentySeasons(const TwentySeasons&) = delete;
    TwentySeasons& operator=(const TwentySeasons&) = delete;
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

// The game's world with every scene registered.
struct Game {
    engine::World world;
    Game() {
        engine::Screen::reset();
        registerScenes(world);
        world.makeCurrent();
    }
    // The hub loaded (woken at the end of the first frame) and started (the second).
    void enterHub() {
        world.loadScene(SceneNames::LEAGUE_SCENE);
        world.runFrames(2);
    }
};

void BM_HubLoad(benchmark::State& state) {
    TwentySeasons career;
    if (!career.ok()) state.SkipWithError("no data folder");
    Game game;
    game.enterHub();  // layouts read once, as after the first visit
    for (auto _ : state) {
        state.PauseTiming();
        game.world.loadScene("Empty");
        game.world.step();
        state.ResumeTiming();
        game.enterHub();
    }
    state.counters["hub_starts"] = LeagueMainView::startNum;
    state.counters["season"] = K4RGlobalCookie::currentLeagueData()->season;
}
BENCHMARK(BM_HubLoad)->Unit(benchmark::kMillisecond);

// The first visit of a run: a fresh world, so the hub's layouts are read and parsed too.
void BM_HubLoadCold(benchmark::State& state) {
    TwentySeasons career;
    if (!career.ok()) state.SkipWithError("no data folder");
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        game->enterHub();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubLoadCold)->Unit(benchmark::kMillisecond);

void BM_HubFrame(benchmark::State& state) {
    TwentySeasons career;
    if (!career.ok()) state.SkipWithError("no data folder");
    Game game;
    game.enterHub();
    engine::UiDrawList list;
    auto frame = [&] {
        game.world.step();
        engine::UiSystem::of(game.world).buildDrawList(list);
    };
    for (int i = 0; i < 120; ++i)
        frame();  // the entrance slides and the top bar settle
    const std::uint64_t before = gNews.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(gNews.load() - before) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
