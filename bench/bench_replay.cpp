// The replay's costs as a player would feel them: the recorder's share of a kick frame with every body,
// the main thread's share of a background save and load of a full (901-frame) recording, the worker's
// XML and gzip of it beside the system's `gzip -6` (and their ratios: the XML no slower than our gzip, a
// load no slower than gzip -6), the load from disk, the heap a load of the largest recording a file may
// hold takes at its most, and the file's size per second of play. The figures are printed after the
// benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/KickShot.h"
#include "content/Scenes.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/DataFolder.h"
#include "replay/FullReplayData.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplayLoader.h"
#include "replay/K4RReplayRecorder.h"
#include "replay/K4RReplaySaver.h"
#include "replay/ReplayFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

// The main thread's own processor time in a call: a loaded machine's preemption does not count.
template <class F>
double threadMsOf(F&& f) {
    timespec a{};
    timespec b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return static_cast<double>(b.tv_sec - a.tv_sec) * 1e3 + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e6;
}

// A data folder of its own while it lives.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_replay_XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
        platform::DataFolder::setRoot(path);
    }
    ~BenchFolder() {
        platform::DataFolder::resetRoot();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string path;
};

// The least of a few runs' processor time: what the work costs, without a loaded machine's stalls.
template <class F>
double leastMsOf(int runs, F&& f) {
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i)
        least = std::min(least, threadMsOf(f));
    return least;
}

// The processor time of the system's gzip -6 over a file (the least of a few runs); -1 without one.
double systemGzipMs(const std::string& file, std::size_t& bytes) {
    double least = -1;
    for (int i = 0; i < 3; ++i) {
        rusage before{};
        getrusage(RUSAGE_CHILDREN, &before);
        FILE* p = popen(("gzip -6 -c " + file).c_str(), "r");
        if (!p) return least;
        std::size_t n = 0;
        char buf[65536];
        for (std::size_t r; (r = std::fread(buf, 1, sizeof buf, p)) > 0;)
            n += r;
        if (pclose(p) != 0) return least;
        rusage after{};
        getrusage(RUSAGE_CHILDREN, &after);
        auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
        const double used =
            ms(after.ru_utime) - ms(before.ru_utime) + ms(after.ru_stime) - ms(before.ru_stime);
        least = least < 0 ? used : std::min(least, used);
        bytes = n;
    }
    return least;
}

long long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size()));
    return -1;
}

// How far the resident memory of a process of its own rises above its start while f runs, in bytes
// (everything counts: the heap, zlib's, any library's); -1 when it cannot be told.
template <class F>
long long peakRiseInAProcessOfItsOwn(F&& f) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::close(out[0]);
        long long rise = -1;
        // The high-water mark starts again from what is resident now.
        if (std::ofstream("/proc/self/clear_refs") << "5") {
            const long long start = statusKb("VmHWM");
            f();
            rise = (statusKb("VmHWM") - start) * 1024;
        }
        if (::write(out[1], &rise, sizeof rise) != sizeof rise) ::_exit(1);
        ::_exit(0);
    }
    ::close(out[1]);
    long long rise = -1;
    if (::read(out[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return rise;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A free kick in play with every body, recorded by the scene's recorder.
struct KickWorld {
    KickWorld() {
        KickSession::resetStatics();
        K4RReplayManager::resetStatics();
        resetLevelGenStatics();
        Randomor::resetTable();
        engine::Random::InitState(KickShot::seed);
        GamePhysics::setUp();
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
        KickSession::mode = KickGameMode::TEST_LEAGUE;
        LevelDataGenerator::force(KickShot::levelData());
        world.loadScene(SceneNames::KICK_SCENE);
        world.runFrames(2);
        strike();
        world.runFrames(10);  // past the recorder's delay
        recorder = world.findObjectOfType<K4RReplayRecorder>();
    }
    ~KickWorld() {
        resetLevelGenStatics();
        KickSession::resetStatics();
        K4RReplayManager::resetStatics();
        GamePhysics::tearDown();
    }
    static void strike() {
        Ball* ball = Ball::instance();
        auto* body = ball->getComponent<BallBody>();
        body->setKinematic(false);
        body->setVelocity({0.5f, 6, 18});
        KickSession& s = *KickSession::instance();
        s.setPlaying(true);
        s.isFirstBallReady = true;
        s.shootedNum = 1;
        s.playerControlTime = 1;
        s.isWatingFreeKickControl = false;  // the kicker has begun his run: the recorder samples
    }
    // A full recording of this kick: 901 frames of every body, the recorder's own samples.
    std::shared_ptr<K4RReplayData> fullRecording() {
        K4RReplayManager::recording->frames.clear();
        while (K4RReplayManager::recording->frameCount() <= K4RReplayManager::maxFrames)
            recorder->lateUpdate();
        return K4RReplayManager::recording;
    }

    engine::World world;
    K4RReplayRecorder* recorder = nullptr;
};

struct Figures {
    double recordUs = 0;
    double kickFrameUs = 0;
    std::size_t xmlBytes = 0;
    std::size_t gzBytes = 0;
    std::size_t systemGzBytes = 0;
    double xmlMs = 0;
    double gzipMs = 0;
    double systemGzipMs = -1;
    double saveMaxMainMs = 0;
    double loadMaxMainMs = 0;
    double idleMaxMainMs = 0;
    double loadMs = 0;
    double fileLoadMs = 0;
    double gunzipMs = 0;
    double parseMs = 0;
    double freeFramesMs = 0;
    double dropRecordMs = 0;
    std::size_t largestXmlBytes = 0;
    long long largestLoadPeak = 0;
    int frames = 0;
};
Figures figures;

void BM_RecorderShareOfAKickFrame(benchmark::State& state) {
    KickWorld k;
    std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (recording->frameCount() > K4RReplayManager::maxFrames) {
            state.PauseTiming();
            recording->frames.clear();
            state.ResumeTiming();
        }
        k.recorder->lateUpdate();
    }
    figures.recordUs = msSince(start) * 1000 / static_cast<double>(state.iterations());
    // The whole frame beside it, the recorder included.
    const auto frameStart = Clock::now();
    const int frames = 300;
    for (int i = 0; i < frames; ++i) {
        if (i % 60 == 0) KickWorld::strike();
        k.world.step();
    }
    figures.kickFrameUs = msSince(frameStart) * 1000 / frames;
    state.SetLabel("one sample of the ball, keeper, wall, team-mates and opponents");
}
BENCHMARK(BM_RecorderShareOfAKickFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveSnapshotOnTheMainThread(benchmark::State& state) {
    KickWorld k;
    std::shared_ptr<K4RReplayData> full = k.fullRecording();
    figures.frames = full->frameCount();
    for (auto _ : state) {
        auto snapshot = std::make_shared<K4RReplayData>(*full);
        benchmark::DoNotOptimize(snapshot);
    }
    state.SetLabel("the lists copied, the frames shared");
}
BENCHMARK(BM_SaveSnapshotOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_SaveXmlAndGzipOnTheWorker(benchmark::State& state) {
    KickWorld k;
    FullReplayData full;
    full.name = "bench";
    full.data = k.fullRecording();
    std::string xml;
    std::string gz;
    for (auto _ : state) {
        xml = K4RReplayCookie::SerializeObject(full);
        gz = GZip::Compress(xml).value_or(std::string());
        benchmark::DoNotOptimize(gz);
    }
    figures.xmlBytes = xml.size();
    figures.gzBytes = gz.size();
    figures.xmlMs = leastMsOf(5, [&] { benchmark::DoNotOptimize(K4RReplayCookie::SerializeObject(full)); });
    figures.gzipMs = leastMsOf(5, [&] { benchmark::DoNotOptimize(GZip::Compress(xml)); });

    // The system's gzip -6 on the same bytes.
    BenchFolder folder;
    const std::string in = folder.path + "/replay.xml";
    if (FILE* f = std::fopen(in.c_str(), "wb")) {
        std::fwrite(xml.data(), 1, xml.size(), f);
        std::fclose(f);
        figures.systemGzipMs = systemGzipMs(in, figures.systemGzBytes);
        std::remove(in.c_str());
    }
    state.SetLabel("XML of 901 frames, then gzip");
}
BENCHMARK(BM_SaveXmlAndGzipOnTheWorker)->Unit(benchmark::kMillisecond)->Iterations(5);

// The slowest frame of the main thread (its own processor time) while a save or a load runs on its worker,
// from asking to the answer.
void BM_SaveAndLoadFramesOnTheMainThread(benchmark::State& state) {
    BenchFolder folder;
    KickWorld k;
    std::shared_ptr<K4RReplayData> full = k.fullRecording();
    KickSession::resetStatics();  // the kick's own play no longer counts: only the save's frames
    // The same frames without a save or a load, for the figure beside them.
    for (int i = 0; i < 3000; ++i)
        figures.idleMaxMainMs = std::max(figures.idleMaxMainMs, threadMsOf([&] { k.world.step(); }));
    for (auto _ : state) {
        bool answered = false;
        K4RReplaySaver::create(full, [&answered](bool) { answered = true; });
        double worst = 0;
        while (!answered)
            worst = std::max(worst, threadMsOf([&] { k.world.step(); }));
        figures.saveMaxMainMs = std::max(figures.saveMaxMainMs, worst);

        std::vector<SimpleReplayData> saved = K4RReplayCookie::getAllReplays(full->slot);
        if (saved.empty()) continue;
        answered = false;
        const auto load = Clock::now();
        // Kept, as the playlist keeps it: dropping a recording is not the load's cost.
        std::shared_ptr<K4RReplayData> loaded;
        K4RReplayLoader::create(
            saved.back().name, [&answered, &loaded](std::shared_ptr<K4RReplayData> data, const std::string&) {
                loaded = std::move(data);
                answered = true;
            });
        worst = 0;
        while (!answered)
            worst = std::max(worst, threadMsOf([&] { k.world.step(); }));
        figures.loadMs = msSince(load);
        figures.loadMaxMainMs = std::max(figures.loadMaxMainMs, worst);
        K4RReplayCookie::deleteReplay(saved.back().name);
    }
    state.SetLabel("save then load of 901 frames, frames stepped until each answers");
}
BENCHMARK(BM_SaveAndLoadFramesOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full recording dropped on the main thread, as a new kick's recorder or a playlist replaces it in a
// scene load: its frames freed there (the slowest of a few), and the record dropped as the game does.
void BM_DropAFullRecordingOnTheMainThread(benchmark::State& state) {
    KickWorld k;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<K4RReplayData> full = k.fullRecording();
        K4RReplayManager::recording = std::make_shared<K4RReplayData>();
        std::vector<K4RReplayData::FramePtr> frames = full->frames;
        full->frames.clear();
        figures.freeFramesMs = std::max(figures.freeFramesMs, threadMsOf([&] { frames.clear(); }));
        full = k.fullRecording();
        K4RReplayManager::recording = std::make_shared<K4RReplayData>();
        state.ResumeTiming();
        figures.dropRecordMs = std::max(figures.dropRecordMs, threadMsOf([&] { full.reset(); }));
    }
    state.SetLabel("901 frames of every body");
}
BENCHMARK(BM_DropAFullRecordingOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadReadGunzipParse(benchmark::State& state) {
    BenchFolder folder;
    KickWorld k;
    FullReplayData full;
    full.name = K4RReplayCookie::replayNameAt(1000, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
    full.data = k.fullRecording();
    platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER);
    const std::string gz = *GZip::Compress(K4RReplayCookie::SerializeObject(full));
    if (FILE* f = std::fopen((K4RReplayCookie::folderPath() + *full.name).c_str(), "wb")) {
        std::fwrite(gz.data(), 1, gz.size(), f);
        std::fclose(f);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(K4RReplayCookie::loadReplay(*full.name));
    figures.fileLoadMs =
        leastMsOf(5, [&] { benchmark::DoNotOptimize(K4RReplayCookie::loadReplay(*full.name)); });
    std::string xml;
    figures.gunzipMs =
        leastMsOf(5, [&] { xml = GZip::Decompress(gz, K4RReplayCookie::MAX_XML_BYTES).value(); });
    figures.parseMs = leastMsOf(5, [&] {
        std::string error;
        benchmark::DoNotOptimize(K4RReplayCookie::DeserializeObject(xml, error));
    });
    state.SetLabel("a 901-frame file, on the worker");
}
BENCHMARK(BM_LoadReadGunzipParse)->Unit(benchmark::kMillisecond);

// The largest recording a file may hold, loaded: how far the memory rises at its most while it reads.
void BM_LoadTheLargestRecording(benchmark::State& state) {
    BenchFolder folder;
    FullReplayData full;
    full.name = K4RReplayCookie::replayNameAt(1001, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
    full.data = replay_test::largestLegal();
    platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER);
    {
        const std::string xml = K4RReplayCookie::SerializeObject(full);
        figures.largestXmlBytes = xml.size();
        const std::string gz = *GZip::Compress(xml);
        if (FILE* f = std::fopen((K4RReplayCookie::folderPath() + *full.name).c_str(), "wb")) {
            std::fwrite(gz.data(), 1, gz.size(), f);
            std::fclose(f);
        }
    }
    full.data.reset();
    for (auto _ : state) {
        const long long rise = peakRiseInAProcessOfItsOwn([&] {
            std::optional<FullReplayData> loaded = K4RReplayCookie::loadReplay(*full.name);
            if (!loaded) ::_exit(1);
            // Held to the end: the high-water mark is read with the records still in memory.
            benchmark::DoNotOptimize(loaded);
        });
        if (rise < 0) state.SkipWithError("the largest recording did not load, or its memory cannot be told");
        figures.largestLoadPeak = std::max(figures.largestLoadPeak, rise);
    }
    state.SetLabel("901 frames of 64 bodies and the ball and keeper, each with its skeleton");
}
BENCHMARK(BM_LoadTheLargestRecording)->Unit(benchmark::kMillisecond)->Iterations(1);

void printFigures() {
    const Figures& f = figures;
    const double seconds = f.frames / 60.0;
    std::printf("\nreplay figures\n");
    std::printf("  recorder: %.1f us a sample, in a kick frame of %.1f us (limit 100 us)\n", f.recordUs,
                f.kickFrameUs);
    std::printf("  901-frame recording: XML %zu bytes, gzip %zu bytes; gzip -6: %zu bytes\n", f.xmlBytes,
                f.gzBytes, f.systemGzBytes);
    std::printf(
        "  processor time (least of a few runs): writing the XML %.1f ms, our gzip of it %.1f ms, "
        "gzip -6 of it %.1f ms; a load %.1f ms (gunzip %.1f ms, parse %.1f ms)\n",
        f.xmlMs, f.gzipMs, f.systemGzipMs, f.fileLoadMs, f.gunzipMs, f.parseMs);
    if (f.gzipMs > 0 && f.systemGzipMs > 0)
        std::printf(
            "  ratios: writing the XML / our gzip of it %.2f (goal <= 1); a load / gzip -6 of the same "
            "XML %.2f (goal <= 1)\n",
            f.xmlMs / f.gzipMs, f.fileLoadMs / f.systemGzipMs);
    if (f.largestXmlBytes > 0)
        std::printf(
            "  load of the largest recording a file may hold (%.1f MiB of XML): memory at its most %.1f MiB "
            "above the start, %.2f times its XML (limit 3)\n",
            static_cast<double>(f.largestXmlBytes) / (1 << 20),
            static_cast<double>(f.largestLoadPeak) / (1 << 20),
            static_cast<double>(f.largestLoadPeak) / static_cast<double>(f.largestXmlBytes));
    if (seconds > 0)
        std::printf("  file size: %.0f bytes a second of play (%d frames, %.1f s)\n",
                    static_cast<double>(f.gzBytes) / seconds, f.frames, seconds);
    std::printf(
        "  main thread's slowest frame (its processor time): save %.2f ms, load %.2f ms, the same scene "
        "without "
        "either %.2f ms (limit 1 ms); load answered in %.0f ms (limit 1000 ms)\n",
        f.saveMaxMainMs, f.loadMaxMainMs, f.idleMaxMainMs, f.loadMs);
    std::printf(
        "  dropping a 901-frame recording on the main thread: its frames freed there %.2f ms, the record "
        "dropped %.3f ms (its frames freed on a thread of their own)\n",
        f.freeFramesMs, f.dropRecordMs);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFigures();
    return 0;
}
