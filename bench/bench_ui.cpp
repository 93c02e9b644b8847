// The interface's costs: loading and laying out a large screen (a top bar, a tab bar and a list of 100
// rows, about 800 objects), one hit test, and a frame of that screen while its list scrolls (its rows are a
// pool of cells bound to data once and reused). Then the same for the game's screens: the largest layout
// of the screen framework loaded with the game's components, and a frame of a screen whose list of 100
// rows is a SimpleVList of pooled cells under the top bar, with the heap allocations of a steady frame; and a
// frame of each mini-game display over the pitch during a won and a lost kick; a frame of the hub's
// challenge page, its event and free-kick sections shown and the event ladder's refresh counting down. Last,
// two career screens over a career on disk: the fixtures of the longest season with both cups and the
// history of 20 seasons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RGlobalStatusVO.h"
#include "career/K4RMatchResult.h"
#include "career/K4RQuickSim.h"
#include "career/K4RScheduleVO.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RUtil.h"
#include "career/SeasonBooking.h"
#include "content/Scenes.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "ui/career/FixtureView.h"
#include "ui/career/HistoryView.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/framework/ARender.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/framework/ListData.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/TopBar.h"
#include "ui/framework/UiLayouts.h"
#include "ui/hub/HubLayouts.h"
#include "ui/match/MiniGameKickUI.h"

// Every allocation of the program is counted, to show that a steady interface frame makes none.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees the malloc of the replaced new and takes the free here for a mismatch; they are a pair.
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

constexpr const char* kScreen = "ui/dev/LargeList";

// Out of line, so that callgrind can count it alone (--toggle-collect).
[[gnu::noinline]] engine::GameObject* loadAndLayOut(engine::World& world) {
    engine::GameObject* screen = engine::Layouts::of(world).instantiate(kScreen);
    engine::Canvas::forceUpdateCanvases();
    return screen;
}

// A fresh world each time: the file is read and parsed too.
void BM_LoadAndFirstLayout(benchmark::State& state) {
    engine::Screen::reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadAndLayOut(*world));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndFirstLayout)->Unit(benchmark::kMillisecond);

// The file already read: a copy and its first layout.
void BM_CopyAndFirstLayout(benchmark::State& state) {
    engine::Screen::reset();
    engine::World world;
    engine::destroy(loadAndLayOut(world));
    world.step();
    for (auto _ : state) {
        engine::GameObject* screen = loadAndLayOut(world);
        state.PauseTiming();
        engine::destroy(screen);
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyAndFirstLayout)->Unit(benchmark::kMillisecond);

// A screen with its list scrolled part way and the pointer over a row.
struct Screen {
    engine::World world;
    engine::GameObject* root = nullptr;
    engine::Vector2 middle{};
    Screen() {
        engine::Screen::reset();
        world.createObject("EventSystem")->addComponent<engine::EventSystem>();
        root = loadAndLayOut(world);
        middle =
            engine::RectTransform::of(root->transform()->find("List")->gameObject())->worldRect().center();
        // Rows are pooled cells: bound to their data once.
        std::vector<std::string> names;
        names.reserve(100);
        for (int i = 0; i < 100; ++i)
            names.push_back("Player " + std::to_string(i + 1) + " of the season");
        engine::Transform* content = root->transform()->find("List/Viewport/Content");
        for (int i = 0; i < content->childCount(); ++i) {
            engine::Transform* name = content->child(i)->find("name");
            name->gameObject()->getComponent<engine::Text>()->setText(names[static_cast<std::size_t>(i)]);
        }
    }
};

void BM_HitTest(benchmark::State& state) {
    Screen s;
    engine::EventSystem* events = engine::EventSystem::current();
    for (auto _ : state)
        benchmark::DoNotOptimize(events->topmostHit(s.middle));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// One frame while the player drags the list up and down: events, scroll, layout, hit test and the draw list.
void BM_ScrollingListFrame(benchmark::State& state) {
    Screen s;
    engine::InputState& input = engine::Input::state();
    engine::UiDrawList list;
    int frame = 0;
    for (auto _ : state) {
        input.beginFrame();
        int phase = frame % 40;
        float y = s.middle.y + static_cast<float>(phase < 20 ? phase : 40 - phase) * 25.0f;
        input.moveTo({s.middle.x, y});
        if (phase == 0) input.press(engine::MouseButton::Primary, {s.middle.x, y});
        if (phase == 39) input.release(engine::MouseButton::Primary);
        s.world.step();
        engine::UiSystem::of(s.world).buildDrawList(list);
        ++frame;
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    engine::Input::reset();
}
BENCHMARK(BM_ScrollingListFrame)->Unit(benchmark::kMicrosecond);

// ---- the game's screens ----

constexpr const char* kLargestScreen = "ui/league/TopBar";

// A row of a list bound to a player's name: drawn once when its data comes.
class BenchRowRender : public ARender {
public:
    void refreshView() override {
        ARender::refreshView();
        if (!name_) name_ = transform()->find("name")->gameObject()->getComponent<engine::Text>();
        if (const std::string* s = dataAs<std::string>()) name_->setText(*s);
    }

private:
    engine::Text* name_ = nullptr;
};

constexpr const char* kRow = R"(<Object name="Row" size="0 96"><Image color="#ffffff18"/>
    <BenchRowRender needUpdateSelectRender="true"/>
    <Object name="rank" anchors="left" pivot="0 0.5" pos="20 0" size="80 80"><Image sprite="builtin/Knob"/></Object>
    <Object name="name" anchors="stretch" offsetMin="120 0" offsetMax="-20 0">
      <Text fontSize="40" alignment="middleLeft" raycastTarget="false"/></Object></Object>)";

constexpr const char* kListScreen =
    R"(<Object name="ListScreen" anchors="stretch"><Canvas/><BaseCanvas playSound="false"/>
    <Object name="List" anchors="stretch" offsetMin="40 40" offsetMax="-40 -150"><Image color="#0b1a2bff"/>
      <ScrollRect content="Viewport/Content" viewport="Viewport" horizontal="false"/>
      <Object name="Viewport" anchors="stretch"><RectMask/>
        <Object name="Content" anchors="topStretch" pivot="0.5 1" size="0 0">
          <VerticalLayoutGroup spacing="6" childControlWidth="true" childForceExpandWidth="true"/>
          <ContentSizeFitter verticalFit="preferredSize"/>
          <SimpleVList renderTemplate="bench/Row"/>
        </Object></Object></Object></Object>)";

engine::Layouts& gameLayouts(engine::World& world) {
    engine::Layouts& layouts = UiLayouts::of(world);
    if (!layouts.hasComponent("BenchRowRender"))
        layouts.registerComponent<BenchRowRender>("BenchRowRender", configureARender);
    return layouts;
}

[[gnu::noinline]] engine::GameObject* loadAndLayOutScreen(engine::World& world) {
    world.makeCurrent();
    engine::GameObject* screen = gameLayouts(world).instantiate(kLargestScreen);
    engine::Canvas::forceUpdateCanvases();
    return screen;
}

void BM_ScreenLoadAndFirstLayout(benchmark::State& state) {
    engine::Screen::reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadAndLayOutScreen(*world));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreenLoadAndFirstLayout)->Unit(benchmark::kMillisecond);

// The top bar over a screen whose list shows 100 players, its cells built once from the data.
struct ListScreen {
    engine::World world;
    SimpleVList* list = nullptr;
    engine::Vector2 middle{};
    ListScreen() {
        engine::Screen::reset();
        world.makeCurrent();
        world.createObject("EventSystem")->addComponent<engine::EventSystem>();
        world.registerTemplate(
            "bench/Row", [](engine::World& w) { return gameLayouts(w).instantiateText(kRow, "bench/Row"); });
        K4RGlobalStatusVO record;
        record.coin = 1250;
        record.gem = 36;
        record.energy = 9;
        K4RGlobalCookie::setCurrentLeagueData(record);
        TopBar::create();
        engine::GameObject* root = gameLayouts(world).instantiateText(kListScreen, "bench/ListScreen");
        list = root->transform()->find("List/Viewport/Content")->gameObject()->getComponent<SimpleVList>();
        list->setDataProvider(rows());
        world.runFrames(2);
        middle =
            engine::RectTransform::of(root->transform()->find("List")->gameObject())->worldRect().center();
    }
    ~ListScreen() { K4RGlobalCookie::reset(); }
    static DataProvider rows() {
        std::vector<std::string> names;
        names.reserve(100);
        for (int i = 0; i < 100; ++i)
            names.push_back("Player " + std::to_string(i + 1) + " of the season");
        return DataProviderUtil::make(names);
    }
};

// The finger drags the list up and down: events, scroll, the cells' frame steps, layout and the draw list.
struct Dragging {
    int frame = 0;
    [[gnu::noinline]] void step(ListScreen& s, engine::UiDrawList& list) {
        engine::InputState& input = engine::Input::state();
        input.beginFrame();
        int phase = frame % 40;
        float y = s.middle.y + static_cast<float>(phase < 20 ? phase : 40 - phase) * 25.0f;
        input.moveTo({s.middle.x, y});
        if (phase == 0) input.press(engine::MouseButton::Primary, {s.middle.x, y});
        if (phase == 39) input.release(engine::MouseButton::Primary);
        s.world.step();
        engine::UiSystem::of(s.world).buildDrawList(list);
        ++frame;
    }
};

// Allocations are counted apart (printFrameAllocations): the benchmark's own bookkeeping allocates.
void BM_PooledListScreenFrame(benchmark::State& state) {
    ListScreen s;
    engine::UiDrawList list;
    Dragging drag;
    for (int i = 0; i < 80; ++i)
        drag.step(s, list);  // the draw list and the hit test's buffers have grown to their size
    for (auto _ : state)
        drag.step(s, list);
    state.counters["cells"] = s.list->getRenderNum();
    engine::Input::reset();
}
BENCHMARK(BM_PooledListScreenFrame)->Unit(benchmark::kMicrosecond);

// New data for the whole list: the rebuild takes every cell from the pool and makes none.
void BM_PooledListRebuild(benchmark::State& state) {
    ListScreen s;
    DataProvider data = ListScreen::rows();
    for (auto _ : state) {
        s.list->setDataProvider(data);
        s.list->refreshNow();
        s.world.step();
    }
    state.counters["cells"] = s.list->getRenderNum();
    state.counters["children"] = s.list->transform()->childCount();
}
BENCHMARK(BM_PooledListRebuild)->Unit(benchmark::kMicrosecond);

// The figure the screens must keep: a load and first layout under 2 ms, the best of 30 cold runs (the
// machine is shared: the best run is the one least disturbed).
void printLoadFigure() {
    engine::Screen::reset();
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        engine::World world;
        auto t0 = std::chrono::steady_clock::now();
        loadAndLayOut(world);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, ms);
    }
    std::printf("load and first layout of %s: %.3f ms (limit 2 ms): %s\n", kScreen, best,
                best < 2.0 ? "within" : "OVER");
    best = 1e9;
    for (int i = 0; i < 30; ++i) {
        engine::World world;
        auto t0 = std::chrono::steady_clock::now();
        loadAndLayOutScreen(world);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, ms);
    }
    std::printf("load and first layout of %s with the game's components: %.3f ms (limit 2 ms): %s\n",
                kLargestScreen, best, best < 2.0 ? "within" : "OVER");
}

// A steady frame of the list screen makes no heap allocation.
void printFrameAllocations() {
    ListScreen s;
    engine::UiDrawList list;
    Dragging drag;
    for (int i = 0; i < 80; ++i)
        drag.step(s, list);
    const long before = gAllocations.load();
    constexpr int kFrames = 400;
    for (int i = 0; i < kFrames; ++i)
        drag.step(s, list);
    const long made = gAllocations.load() - before;
    std::printf("heap allocations in %d steady frames of the pooled list screen: %ld: %s\n", kFrames, made,
                made == 0 ? "none" : "SOME");
    engine::Input::reset();
}

// A mini-game display over the pitch during a kick decided won or lost: the display's frame step (the
// training dot's marker re-aimed each frame), layout and the draw list.
struct DisplayFrame {
    engine::World world;
    engine::UiDrawList list;
    DisplayFrame(int display, bool won) {
        engine::Screen::reset();
        K4RKickCoinMatch::create().points = 30;
        K4RKickDartMatch::create().points = 12;
        K4RTraningMatch& run = K4RTraningMatch::create(1);
        run.goalArr = {true};
        run.usedChances = 1;
        KickSession* session = world.createObject("KickSession")->addComponent<KickSession>();
        if (display == 0) CoinKickUI::create();
        if (display == 1) DartKickUI::create();
        if (display == 2) TrainingKickUI::create();
        world.runFrames(2);
        won ? session->setIsWin(true) : session->setIsLose(true);
        for (int i = 0; i < 60; ++i)
            step();
    }
    ~DisplayFrame() {
        K4RKickCoinMatch::remove();
        K4RKickDartMatch::remove();
        K4RTraningMatch::remove();
    }
    [[gnu::noinline]] void step() {
        world.step();
        engine::UiSystem::of(world).buildDrawList(list);
    }
};

// Display 0 coin kick, 1 dart kick, 2 training; the second argument 1 for a won kick, 0 for a lost one.
void BM_MiniGameDisplayFrame(benchmark::State& state) {
    DisplayFrame f(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        f.step();
}
BENCHMARK(BM_MiniGameDisplayFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"display", "won"})
    ->Unit(benchmark::kMicrosecond);

// Each display's steady frame during a decided kick makes no heap allocation, and stays under 1% of a 60 fps
// frame (167 us), the best of 30 runs of 100 frames.
void printDisplayFigures() {
    const char* names[] = {"coin kick", "dart kick", "training"};
    for (int display = 0; display < 3; ++display) {
        for (bool won : {true, false}) {
            DisplayFrame f(display, won);
            const long before = gAllocations.load();
            double best = 1e9;
            for (int run = 0; run < 30; ++run) {
                auto t0 = std::chrono::steady_clock::now();
                for (int i = 0; i < 100; ++i)
                    f.step();
                best = std::min(
                    best,
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
                        100);
            }
            const long made = gAllocations.load() - before;
            std::printf(
                "%s display, %s kick: %.2f us a frame (limit 167 us): %s; heap allocations in 3000 frames: "
                "%ld: %s\n",
                names[display], won ? "won" : "lost", best, best < 167 ? "within" : "OVER", made,
                made == 0 ? "none" : "SOME");
        }
    }
}

// ---- career screens ----

// A data folder in memory for the run, with a career in slot 0 that a season-end step moves on.
class BenchCareer {
public:
    BenchCareer() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        engine::Random::InitState(2024);
        K4RQuickSim::reset();
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bench_ui_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        platform::DataFolder::setRoot(path_);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        Cookie::setIsTutoDone(true);
        Cookie::setIsFirstKickDone(true);
    }
    ~BenchCareer() {
        K4RGlobalCookie::reset();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchCareer(const BenchCareer&) = delete;
    BenchCareer& operator=(const BenchCareer&) = delete;
    bool ok() const { return !path_.empty(); }

    static K4RGlobalSim& sim() { return K4RGlobalSim::instance(); }
    static K4RGlobalStatusVO& record() { return *K4RGlobalCookie::currentLeagueData(); }
    // Books every match of the season with that result, then starts the next one at the same club.
    static void nextSeason(int result) {
        while (!sim().isLeagueAndCupEnd() && SeasonBooking::simNextMatch(result, false)) {
        }
        sim().prepareForNextSeason(record().myClub);
    }

private:
    std::string path_;
};

// The top club of the largest league wins everything until a season has the club cup and the nations
// cup: the longest fixtures list the tables make. Rows are the screen's.
struct LongSeason : BenchCareer {
    int rows = 0;
    int leagueRounds = 0;
    LongSeason() {
        sim().init(1, 10000, "Benchmark Striker", 0);
        for (int season = 0; season < 12 && !bothCups(); ++season)
            nextSeason(K4RMatchResult::WIN);
        for (const K4RScheduleVO& l : K4RUtil::getTotalSchedule())
            rows += l.canShow;
        leagueRounds = sim().totalLeagueRounds();
        K4RGlobalCookie::saveCurrentLeague();
    }
    static bool bothCups() { return record().leagueCupStatus && record().nationalCupStatus; }
};

// Twenty seasons behind the running one, random results.
struct TwentySeasons : BenchCareer {
    TwentySeasons() {
        sim().init(28, 10046, "Benchmark Striker", 0);
        for (int season = 0; season < 20; ++season)
            nextSeason(SeasonBooking::randomResult());
        K4RGlobalCookie::saveCurrentLeague();
    }
};

// A screen opened as the hub opens it, with what it does on its first frame (the list filled, the
// scroll to the next fixture) and its first layout.
template <class Open>
[[gnu::noinline]] engine::GameObject* openScreen(engine::World& world, Open open) {
    engine::GameObject* screen = open();
    world.runFrames(2);
    engine::Canvas::forceUpdateCanvases();
    return screen;
}

engine::GameObject* openFixtures() {
    FixtureView* v = FixtureView::create(nullptr, 0);
    return v ? v->gameObject() : nullptr;
}
engine::GameObject* openHistory() {
    HistoryView* v = HistoryView::create();
    return v ? v->gameObject() : nullptr;
}

struct ScreenWorld {
    engine::World world;
    ScreenWorld() {
        engine::Screen::reset();
        world.makeCurrent();
        HubLayouts::of(world);
    }
};

// Layouts already read (a later opening in the same run).
template <engine::GameObject* (*Open)()>
void BM_CareerScreenOpen(benchmark::State& state, BenchCareer& career) {
    if (!career.ok()) state.SkipWithError("no data folder");
    ScreenWorld s;
    engine::destroy(openScreen(s.world, Open));
    s.world.step();
    for (auto _ : state) {
        engine::GameObject* screen = openScreen(s.world, Open);
        state.PauseTiming();
        engine::destroy(screen);
        s.world.step();
        state.ResumeTiming();
    }
}

void BM_FixturesOpen(benchmark::State& state) {
    LongSeason career;
    BM_CareerScreenOpen<openFixtures>(state, career);
    state.counters["rows"] = career.rows;
}
BENCHMARK(BM_FixturesOpen)->Unit(benchmark::kMillisecond);

void BM_HistoryOpen(benchmark::State& state) {
    TwentySeasons career;
    BM_CareerScreenOpen<openHistory>(state, career);
    state.counters["seasons"] = BenchCareer::record().season;
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

// The best of 30 openings, each in a fresh world (its layouts read and parsed too) and again in a world
// that has read them.
template <engine::GameObject* (*Open)()>
void printOpenFigure(const char* what) {
    double cold = 1e9, warm = 1e9;
    for (int i = 0; i < 30; ++i) {
        ScreenWorld s;
        auto t0 = std::chrono::steady_clock::now();
        engine::GameObject* screen = openScreen(s.world, Open);
        cold = std::min(
            cold, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        engine::destroy(screen);
        s.world.step();
        t0 = std::chrono::steady_clock::now();
        openScreen(s.world, Open);
        warm = std::min(
            warm, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::printf("open of %s: %.3f ms, layouts read before %.3f ms (limit 2 ms): %s\n", what, cold, warm,
                cold < 2.0 ? "within" : "OVER");
}

void printCareerScreenFigures() {
    {
        LongSeason career;
        if (!career.ok()) return;
        const std::string what = "the fixtures of a " + std::to_string(career.leagueRounds) +
                                 "-round season" +
                                 (LongSeason::bothCups() ? " with both cups" : " (not both cups)") + ", " +
                                 std::to_string(career.rows) + " rows";
        printOpenFigure<openFixtures>(what.c_str());
    }
    {
        TwentySeasons career;
        if (!career.ok()) return;
        printOpenFigure<openHistory>("the history of 20 seasons");
    }
}

// The hub's challenge page as a player back from an event match finds it: a career in a data folder of the
// run, the hub loaded on that page, its entrance over. The device clock moves on a frame's time each frame,
// so the event section's refresh label counts down a second every second frame it is written.
struct ChallengePageFrame {
    engine::World world;
    engine::UiDrawList list;
    std::string folder;
    double now = 1.8e9;
    ChallengePageFrame() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        engine::Screen::reset();
        engine::Random::InitState(2026);
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bench_ui_XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        platform::DataFolder::setRoot(folder);
        platform::SettingsStore::resetShared();
        platform::Clock::setFake(now);
        K4RGlobalCookie::reset();
        K4RQuickSim::reset();
        K4RGlobalSim::instance().init(28, 10046, "Benchmark Striker", 0);
        K4RGlobalStatusVO& career = *K4RGlobalCookie::currentLeagueData();
        career.season = 1;
        career.givenFreeGems = career.freeRefillEnergy = career.shownTransferWindowHint = true;
        K4RGlobalCookie::saveCurrentLeague();
        Cookie::setIsTutoDone(true);
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsReviewd(true);
        registerScenes(world);
        world.makeCurrent();
        KickSession::mode = KickGameMode::EVENTS;  // back from an event: the hub opens on the challenge page
        world.loadScene(SceneNames::LEAGUE_SCENE);
        for (int i = 0; i < 180; ++i)
            step();
    }
    ~ChallengePageFrame() {
        KickSession::resetStatics();
        K4RGlobalCookie::reset();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        platform::Clock::useReal();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    ChallengePageFrame(const ChallengePageFrame&) = delete;
    ChallengePageFrame& operator=(const ChallengePageFrame&) = delete;
    bool ok() const {
        return !folder.empty() && world.findObjectOfType<EventsPartView>() &&
               world.findObjectOfType<FreeKickMatchPart>();
    }
    [[gnu::noinline]] void step() {
        now += 1.0 / 60;
        platform::Clock::setFake(now);
        world.step();
        engine::UiSystem::of(world).buildDrawList(list);
    }
};

void BM_ChallengePageFrame(benchmark::State& state) {
    ChallengePageFrame f;
    if (!f.ok()) state.SkipWithError("no challenge page");
    for (auto _ : state)
        f.step();
}
BENCHMARK(BM_ChallengePageFrame)->Unit(benchmark::kMicrosecond);

// The page's steady frame stays under 1% of a 60 fps frame (167 us), the best of 30 runs of 120 frames (each
// run writes the countdown four times), and makes no heap allocation.
void printChallengePageFigures() {
    ChallengePageFrame f;
    if (!f.ok()) {
        std::printf("challenge page: NOT SHOWN\n");
        return;
    }
    const long before = gAllocations.load();
    double best = 1e9;
    for (int run = 0; run < 30; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 120; ++i)
            f.step();
        best = std::min(
            best,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 120);
    }
    const long made = gAllocations.load() - before;
    std::printf(
        "hub challenge page, event refresh counting down: %.2f us a frame (limit 167 us): %s; heap "
        "allocations "
        "in 3600 frames: %ld: %s\n",
        best, best < 167 ? "within" : "OVER", made, made == 0 ? "none" : "SOME");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printLoadFigure();
    printFrameAllocations();
    printDisplayFigures();
    printCareerScreenFigures();
    printChallengePageFigures();
    benchmark::Shutdown();
    return 0;
}
