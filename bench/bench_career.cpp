// What a player waits for in the career: writing and reading the career record (it is saved after
// almost every change), its slot file on disk (atomic write with fsync), the season history beside it,
// and the first load of the configuration tables.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/SeralizeUtil.h"
#include "career/config/ConfProxies.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

namespace {

// Fills a cup as if the given number of rounds had been played, so its two lists grow with the
// argument while the group and knockout slots stay fixed. With 13 rounds it holds 13 fixtures and
// 13 records against teams 101 to 113, and the cup's own round stands at 14.
K4RCupStatus playedCup(int cupID, int myTeam, int rounds) {
    K4RCupStatus cup;
    cup.cupID = cupID;
    cup.myTeam = myTeam;
    cup.round = rounds + 1;
    for (int i = 0; i < 4; ++i)
        cup.groundTeams.push_back({myTeam + i, 2, 1, 0, cupID, 5, 3});
    // All four knockout slots get a team, so the serialized cup has none left at its default.
    cup.knokoutTeam16 = K4RTeamStatusVO{101};
    cup.knokoutTeam8 = K4RTeamStatusVO{102};
    cup.knokoutTeam4 = K4RTeamStatusVO{103};
    cup.knokoutTeam2 = K4RTeamStatusVO{104};
    for (int r = 1; r <= rounds; ++r) {
        K4RAgainstVO fixture;
        fixture.team1 = myTeam;
        fixture.team2 = 100 + r;
        fixture.cupID = cupID;
        fixture.cupRound = r;
        cup.againstList.push_back(fixture);
        cup.roundRecords.push_back({2, 1, 3, myTeam, 100 + r, r});
    }
    return cup;
}

// A career at the end of its tenth season in a league of 20, with both cups played through.
K4RGlobalStatusVO tenthSeason() {
    K4RGlobalStatusVO r;
    r.playerName = "Benchmark Striker";
    r.leagueIndex = "10015_1";
    r.myClub = 28;
    r.playerNation = r.myNationalTeam = 10015;
    // Seasons count from zero here, so 9 is the tenth, matching the 0 to 9 that tenSeasons()
    // writes.
    r.season = 9;
    // One past the 38 league rounds recorded below, just as playedCup leaves its round one past
    // the last played.
    r.round = 39;
    r.coin = 25000;
    r.gem = 340;
    r.starPoints = 5600;
    // Ten seasons of 38 rounds.
    r.playedTotalLeagueMatchs = 380;
    // Team ids run from 21 to 40, which takes in the player's own club, 28.
    for (int i = 0; i < 20; ++i)
        r.leagueTeamsStatus.push_back({i + 21, 20, 10, 8, 0, 60, 30});
    for (int round = 1; round <= 38; ++round)
        r.roundRecords.push_back({1, 1, 3, 28, 21 + round % 20, round});
    r.leagueCupStatus = playedCup(5, 28, 13);
    r.nationalCupStatus = playedCup(1, 10015, 7);
    // The values go in by position, here and in the other braced lists, so reordering what they
    // initialize would shift them without a compile error where the types still fit.
    r.contract = K4RContractVO{6, 3, 15, 20, 0, 3, 0, 116, 174};
    for (int id = 1; id <= 8; ++id)
        r.items.push_back({id, 3});
    for (int i = 0; i < 5; ++i)
        r.events.list.push_back(K4REventMatchVO{28, 40 + i, 15, 1, 10, 1, 0, i + 1});
    for (int level = 0; level < 100; ++level)
        r.traningList.push_back(1 + level % 3);
    for (int i = 0; i < 6; ++i)
        r.offerList.push_back(K4ROfferVO{50 + i, 340 + i});
    for (int i = 0; i < 60; ++i)
        r.shownNewsList.push_back("news_key_" + std::to_string(i));
    for (int id = 1; id <= 9; ++id)
        r.talents.push_back({id, true});
    r.ver = 59;
    return r;
}

// Gives one history record per season, ten in all; BM_LoadHistory checks for exactly that number,
// so the two must change together.
std::vector<K4RHistroyVO> tenSeasons() {
    std::vector<K4RHistroyVO> history;
    for (int season = 0; season < 10; ++season) {
        K4RHistroyVO h;
        h.team = 28;
        h.playerName = "Benchmark Striker";
        h.season = season;
        h.teamOrder = 1 + season % 4;
        h.goals = 30 + season;
        h.assists = 10;
        h.matches = 38;
        h.chances = 150;
        h.points = 80;
        h.leagueIndex = "10015_1";
        h.isFinishContract = true;
        h.cupRecords = {{5, 2, 7, 3, 28}, {1, 8, 2, 1, 10015}};
        history.push_back(h);
    }
    return history;
}

// Measures serialization in memory alone, without touching the disk. The record is built before
// the loop, but the output vector is created and freed inside it, so its allocation is part of the
// time.
void BM_SaveCareer(benchmark::State& state) {
    const K4RGlobalStatusVO record = tenthSeason();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = SeralizeUtil::SerializeObject(record);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCareer)->Unit(benchmark::kMicrosecond);

// The input comes from the same serializer that BM_SaveCareer times, so this is the other half of
// a round trip and both report the same byte count.
void BM_LoadCareer(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SeralizeUtil::SerializeObject(tenthSeason());
    for (auto _ : state) {
        auto record = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(bytes);
        if (!record) state.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadCareer)->Unit(benchmark::kMicrosecond);

// Times turning the history into text; nothing is written to a file.
void BM_SaveHistory(benchmark::State& state) {
    const std::vector<K4RHistroyVO> history = tenSeasons();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = K4RHistoryCookie::formatHistory(history);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMicrosecond);

void BM_LoadHistory(benchmark::State& state) {
    const std::string text = K4RHistoryCookie::formatHistory(tenSeasons());
    for (auto _ : state) {
        std::vector<K4RHistroyVO> history = K4RHistoryCookie::parseHistory(text);
        if (history.size() != 10) state.SkipWithError("the history did not read back");
        benchmark::DoNotOptimize(history.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMicrosecond);

// The constructor, slotBytes() and BM_LoadCareerSlot all have to name the same slot, or the size
// and the load would refer to a file that was not created.
constexpr const char* kSlotName = "NEW_DATA3";

// A data folder of its own under the temporary folder, with the tenth-season career in slot 2.
class SlotFolder {
public:
    // The root is moved to the temporary folder before any career call, so the slot is created
    // there and not in the normal data folder.
    SlotFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_career_XXXXXX").string();
        // mkdtemp overwrites the trailing X characters in the buffer it is given, so the string
        // must be writable and holds the real path afterwards. On failure path_ stays empty.
        if (::mkdtemp(pattern.data())) path_ = pattern;
        platform::DataFolder::setRoot(path_);
        K4RGlobalCookie::reset();
        // Makes the record current, which BM_SaveCareerSlot relies on when it changes the coins
        // through currentLeagueData().
        K4RGlobalCookie::setCurrentLeagueData(tenthSeason());
        // With no folder the && stops before createLeagueData, so ok() is true only if the folder
        // was made and the slot creation reported success.
        ok_ = !path_.empty() && K4RGlobalCookie::createLeagueData(tenthSeason(), kSlotName);
    }
    // The root and the shared career and settings state belong to the whole process, so they are
    // reset here for whatever runs next. The folder goes last, once nothing is set to use it.
    ~SlotFolder() {
        K4RGlobalCookie::reset();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        // The error_code overload reports a failed removal through ec, so a file system error is
        // not thrown out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would reset the shared state and delete the folder a second time, while the other
    // object still counted on them.
    SlotFolder(const SlotFolder&) = delete;
    SlotFolder& operator=(const SlotFolder&) = delete;

    bool ok() const { return ok_; }
    std::uintmax_t slotBytes() const {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(K4RGlobalCookie::folderPath() + kSlotName, ec);
        // On error file_size returns the largest uintmax_t, which would show up as an enormous
        // slot; a missing file counts as 0 bytes instead.
        return ec ? 0 : size;
    }

private:
    std::string path_;
    bool ok_ = false;
};

void BM_SaveCareerSlot(benchmark::State& state) {
    SlotFolder folder;
    // An error set before the loop makes the range-for run no iterations, so nothing is saved when
    // the setup failed.
    if (!folder.ok()) state.SkipWithError("no slot folder");
    for (auto _ : state) {
        // Changes the record before each save, so no two saves in a row have the same content to
        // write.
        K4RGlobalCookie::currentLeagueData()->coin += 1;
        if (!K4RGlobalCookie::saveCurrentLeague()) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(folder.slotBytes());
}
BENCHMARK(BM_SaveCareerSlot)->Unit(benchmark::kMillisecond);

// Nothing in the loop writes, so each read meets the slot as the SlotFolder constructor left it.
void BM_LoadCareerSlot(benchmark::State& state) {
    SlotFolder folder;
    if (!folder.ok()) state.SkipWithError("no slot folder");
    for (auto _ : state) {
        auto record = K4RGlobalCookie::getData(kSlotName);
        if (!record) state.SkipWithError("the slot did not read back");
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(folder.slotBytes());
}
BENCHMARK(BM_LoadCareerSlot)->Unit(benchmark::kMicrosecond);

// The reset sits inside the timed loop, so its cost is included, and it comes first so that the
// tables are loaded anew in each iteration. Asking each proxy for its list size makes it produce
// its table.
void BM_ConfTablesFirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        resetConfProxies();
        benchmark::DoNotOptimize(K4RTeamsConfigProxy::instance().getTeamList().size());
        benchmark::DoNotOptimize(K4RNationConfProxy::instance().getNationList().size());
        benchmark::DoNotOptimize(K4RLeagueConfProxy::instance().getLeagueVOList().size());
        benchmark::DoNotOptimize(K4RCupConfProxy::instance().cupList().size());
        benchmark::DoNotOptimize(ItemConfProxy::instance().itemList().size());
        benchmark::DoNotOptimize(TalentsConfProxy::instance().talentsList().size());
        benchmark::DoNotOptimize(CoinConfProxy::instance().coinList().size());
        benchmark::DoNotOptimize(GemConfProxy::instance().gemList().size());
    }
    state.counters["teams"] = static_cast<double>(K4RTeamsConfigProxy::instance().getTeamList().size());
}
BENCHMARK(BM_ConfTablesFirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace

// A hand-written main takes the place of BENCHMARK_MAIN so that the log level is set and the
// record sizes are printed before the first benchmark.
int main(int argc, char** argv) {
    // The team table logs its sort time on every load.
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    // Initialize removes the flags it knows from argv; whatever is left is reported as
    // unrecognized and ends the run with exit code 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::size_t saved = SeralizeUtil::SerializeObject(tenthSeason()).size();
    const std::size_t history = K4RHistoryCookie::formatHistory(tenSeasons()).size();
    std::printf("career record after ten seasons: %zu bytes; history of ten seasons: %zu bytes\n", saved,
                history);
    {
        // The block destroys this folder before the benchmarks start. They create their own
        // SlotFolder, and two alive at once would fight over the same process-wide root and
        // current record.
        SlotFolder folder;
        std::printf("its slot file %s on disk: %ju bytes\n", kSlotName, folder.slotBytes());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
