// Cost of durable settings writes on a real file. The folder is under $TMPDIR (default /tmp):
// point TMPDIR at a disk folder to include a real fsync.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/SettingsStore.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_settings_XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string file() const { return path_ + "/settings.db"; }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

void BM_SetIntThenGetInt(benchmark::State& state) {
    BenchFolder folder;
    platform::SettingsStore store;
    if (!folder.ok() || !store.open(folder.file())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        if (!store.setInt("bestDartPoints", ++value)) {
            state.SkipWithError("write failed");
            break;
        }
        benchmark::DoNotOptimize(store.getInt("bestDartPoints"));
    }
}
BENCHMARK(BM_SetIntThenGetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString4K(benchmark::State& state) {
    BenchFolder folder;
    platform::SettingsStore store;
    if (!folder.ok() || !store.open(folder.file())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::string xml = "<list>";
    while (xml.size() < 4096 - 7)
        xml += "<goals>1</goals>";
    xml.resize(4096 - 7);
    xml += "</list>";
    // SQLite skips writing a value equal to the stored one: change a byte every time.
    int round = 0;
    for (auto _ : state) {
        xml[10] = static_cast<char>('a' + ++round % 26);
        if (!store.setString("K4R_HISTORY_0", xml)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_SetString4K)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
