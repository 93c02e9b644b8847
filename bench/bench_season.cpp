// What the season model costs when the player books results: one whole season of the career (every
// league round with its other fixtures, both cups, a save after each match), and twenty seasons in a
// row with their season changes. Saves go to a data folder in memory (/dev/shm when there is one), so
// the figures are the game's work; BM_SeasonOnDisk adds what the disk's syncs cost on this machine.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RQuickSim.h"
#include "career/SeasonBooking.h"
#include "career/config/ConfProxies.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

namespace {

constexpr const char* kSlot = "NEW_DATA1";

// A data folder of its own for the run, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(bool inMemory) {
        const std::filesystem::path base = inMemory && std::filesystem::is_directory("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bench_season_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        platform::DataFolder::setRoot(path_);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
    }
    ~BenchFolder() {
        K4RGlobalCookie::reset();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    double slotBytes() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(K4RGlobalCookie::folderPath() + kSlot, ec);
        return ec ? 0 : static_cast<double>(size);
    }

private:
    std::string path_;
};

void quiet() {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Random::InitState(2024);
    K4RQuickSim::reset();
}

// Every fixture of the season booked with a random result; the number of matches booked.
int playSeason() {
    int matches = 0;
    while (!K4RGlobalSim::instance().isLeagueAndCupEnd() &&
           SeasonBooking::simNextMatch(SeasonBooking::randomResult(), false))
        ++matches;
    return matches;
}

// A career at the start of its third season, top league, with both cups drawn when the draw allows.
K4RGlobalStatusVO thirdSeason() {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    sim.init(5, 10000, "Benchmark Striker", 0);
    for (int season = 0; season < 2; ++season) {
        playSeason();
        sim.prepareForNextSeason(5);
    }
    return *K4RGlobalCookie::currentLeagueData();
}

void season(benchmark::State& state, bool inMemory) {
    quiet();
    BenchFolder folder(inMemory);
    if (!folder.ok()) state.SkipWithError("no data folder");
    const K4RGlobalStatusVO start = thirdSeason();
    int matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        K4RGlobalCookie::setCurrentLeagueData(start);  // saves still go to the career's slot
        state.ResumeTiming();
        matches = playSeason();
    }
    state.counters["matches"] = matches;
    state.counters["cups"] = start.leagueCupStatus.has_value() + start.nationalCupStatus.has_value();
}

void BM_Season(benchmark::State& state) {
    season(state, true);
}
BENCHMARK(BM_Season)->Unit(benchmark::kMillisecond);

void BM_SeasonOnDisk(benchmark::State& state) {
    season(state, false);
}
BENCHMARK(BM_SeasonOnDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TwentySeasons(benchmark::State& state) {
    quiet();
    BenchFolder folder(true);
    if (!folder.ok()) state.SkipWithError("no data folder");
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    for (auto _ : state) {
        sim.init(28, 10046, "Benchmark Striker", 0);
        for (int season = 0; season < 20; ++season) {
            playSeason();
            sim.prepareForNextSeason(season % 3 == 2 ? 1 + season * 37 % 929
                                                     : K4RGlobalCookie::currentLeagueData()->myClub);
        }
    }
    state.counters["slot_bytes"] = folder.slotBytes();
    const std::vector<K4RHistroyVO> history = K4RHistoryCookie::getHistory(0);
    state.counters["history_seasons"] = static_cast<double>(history.size());
    state.counters["history_bytes"] = static_cast<double>(K4RHistoryCookie::formatHistory(history).size());
}
BENCHMARK(BM_TwentySeasons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
