// The first start's step: the device's grade and what it stores, the built-in replay played under the
// first-run camera, and the ways the step goes on to "InitScene" when that replay cannot be shown.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayScenes.h"
#include "career/Cookie.h"
#include "platform/Clock.h"
#include "replay/DeserializeRepThread.h"
#include "services/TempAssets.h"
#include "ui/replay/TutoReplayControler.h"
#include "ui/tutorial/FirstKickDoneView.h"

namespace {

using Os = platform::DeviceFacts::Os;
using replay_ui_test::ReplayScenes;

// Grading is a pure function of the device facts, so it is checked here without a world or a
// replay.
TEST(FirstRunGrade, GradesByPlatformLevelAndWholeGigabytes) {
    struct Case {
        Os os;
        int memoryMb;
        int level;
        int grade;
    };
    // Desktop and iOS get 3 even with little memory. On Android, level 26 stays at 1 even with 8
    // GB, and so does anything under 3 GB. Level 29 with 5 GB reaches 3, and the cases between get
    // 2. Memory counts in whole gigabytes: 5119 MB is still 4 GB and gives 2, while 5120 MB gives
    // 3.
    const Case cases[] = {
        {Os::Desktop, 1024, 0, 3},  {Os::IOS, 512, 0, 3},       {Os::Android, 4096, 28, 2},
        {Os::Android, 4096, 29, 2}, {Os::Android, 6144, 29, 3}, {Os::Android, 5120, 29, 3},
        {Os::Android, 5119, 29, 2}, {Os::Android, 3072, 29, 2}, {Os::Android, 3071, 29, 1},
        {Os::Android, 3072, 27, 2}, {Os::Android, 3071, 28, 1}, {Os::Android, 8192, 26, 1},
        {Os::Android, 8192, 0, 1},
    };
    for (const Case& c : cases) {
        platform::DeviceFacts device;
        device.os = c.os;
        device.systemMemoryMb = c.memoryMb;
        device.sdkInt = c.level;
        EXPECT_EQ(TutoReplayControler::gradeOf(device), c.grade) << c.memoryMb << " MB, level " << c.level;
    }
}

// Runs the step in a world standing in "InitScene", with a faked clock and its own assets, so each
// test decides which device, which replay file and how much time the step sees.
class FirstRun : public ReplayScenes {
protected:
    void SetUp() override {
        ReplayScenes::SetUp();
        // Real time is faked so that the loading time-out can be passed by moving the clock,
        // without waiting for it.
        platform::Clock::setFake(1.7e9);
        world.loadScene(SceneNames::INIT_SCENE);
        world.step();
        // Forgets the loading of "InitScene" just done; from here on loads holds what the step
        // itself asked for.
        loads.clear();
    }

    // The device facts are replaced after creation but before any frame runs, so the step grades
    // these and not the machine running the test. The defaults describe a top-grade desktop.
    TutoReplayControler* start(Os os = Os::Desktop, int memoryMb = 8192, int level = 0) {
        TutoReplayControler* step = TutoReplayControler::create();
        step->device.os = os;
        step->device.systemMemoryMb = memoryMb;
        step->device.sdkInt = level;
        return step;
    }
    void putBuiltIn(const std::string& bytes) { assets.write(TutoReplayControler::BUILT_IN_REPLAY, bytes); }
    // Builds the file as the step expects it: the recording wrapped in a named replay, serialized,
    // then gzipped. The name "0" comes back later as the replay manager's replayName.
    static std::string replayBytes(std::shared_ptr<K4RReplayData> data) {
        FullReplayData full;
        full.name = "0";
        full.data = std::move(data);
        return *GZip::Compress(K4RReplayCookie::SerializeObject(full));
    }
    // The analytics events sent, in order.
    std::vector<std::string> events() const {
        // Each log line yields at most one event name and lines without one are skipped. A log
        // that does not exist yet gives an empty list, which is how "no events" is expressed in
        // the cases below.
        std::ifstream in(file("/analytics.log"));
        std::vector<std::string> names;
        static const std::regex event(R"re("event":"([^"]+)")re");
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, event)) names.push_back(m[1]);
        return names;
    }
    bool initSceneLoaded() const { return !loads.empty() && loads.back() == SceneNames::INIT_SCENE; }

    // Files written through this member are the ones the step finds under the asset root.
    TempAssets assets;
};

TEST_F(FirstRun, AHighGradePlaysTheBuiltInReplayThenTheDoneViewLeadsToInitScene) {
    putBuiltIn(replayBytes(replay_test::recording(40)));
    // The done view's layout, as the game has it.
    std::ifstream layout(std::string(K4R_SOURCE_DIR) + "/assets/" + FirstKickDoneView::LAYOUT + ".xml");
    // The real layout is copied into the test's assets, since the done view is built from there
    // once the playback ends.
    std::stringstream bytes;
    bytes << layout.rdbuf();
    assets.write(std::string(FirstKickDoneView::LAYOUT) + ".xml", bytes.str());
    start();
    // The replay is read in the background, so frames are pumped until the first scene is asked
    // for.
    ASSERT_TRUE(pumpUntil([&] { return !loads.empty(); }));
    EXPECT_TRUE(Cookie::isFirstKickDone());
    EXPECT_EQ(Cookie::graphicQuality(), 3);
    EXPECT_FALSE(Cookie::isPoorPhone());
    // Exactly one load so far, the kick scene: the step must not also have gone on to "InitScene".
    ASSERT_EQ(loads, std::vector<std::string>{SceneNames::KICK_SCENE});
    EXPECT_TRUE(KickSession::isReplay);
    EXPECT_EQ(KickSession::mode, KickGameMode::FIRST_KICK);
    EXPECT_EQ(K4RReplayManager::replayName, "0");
    EXPECT_EQ(K4RReplayManager::recording->frameCount(), 40);

    // The 40 recorded frames have to play to their end before the view appears, hence the explicit
    // limit.
    ASSERT_TRUE(pumpUntil([&] { return world.findObjectOfType<FirstKickDoneView>() != nullptr; }, 200));
    EXPECT_FALSE(K4RReplayManager::instance()->enabled()) << "the playback stops at its end";
    // The names are compared letter by letter, in order, as they are written to the log.
    EXPECT_EQ(events(), (std::vector<std::string>{"good_device", "tuto_replay_loaded", "tuto_replay_fnished",
                                                  "tuto_replay_done"}));
    // Playing the replay does not lead on by itself; the view's button is what loads "InitScene".
    world.findObjectOfType<FirstKickDoneView>()->onDone();
    world.runFrames(2);
    EXPECT_EQ(loads, (std::vector<std::string>{SceneNames::KICK_SCENE, SceneNames::INIT_SCENE}));
}

TEST_F(FirstRun, GradesStoreTheirQualityAndTheLowGradeAndIOSShowNoReplay) {
    putBuiltIn(replayBytes(replay_test::recording(40)));
    struct Case {
        Os os;
        int memoryMb;
        int level;
        int quality;
        bool poor;
        std::vector<std::string> events;
        bool replayShown;
    };
    // The order matters, because the cases share one store. The last case expects the poor-phone
    // mark to be set only because the one before it stored it and iOS leaves it untouched.
    const Case cases[] = {
        {Os::Android, 4096, 28, 2, true, {"medium_device", "tuto_replay_loaded"}, true},
        {Os::Android, 2048, 30, 1, true, {"bad_device"}, false},
        {Os::IOS, 1024, 0, 3, true, {}, false},  // poor left as the case before set it
    };
    for (const Case& c : cases) {
        // The log is only ever added to, so it is removed to leave each case with its own events.
        std::remove(file("/analytics.log").c_str());
        loads.clear();
        start(c.os, c.memoryMb, c.level);
        ASSERT_TRUE(pumpUntil([&] { return !loads.empty(); }));
        EXPECT_EQ(Cookie::graphicQuality(), c.quality) << c.memoryMb;
        EXPECT_EQ(Cookie::isPoorPhone(), c.poor) << c.memoryMb;
        EXPECT_EQ(events(), c.events) << c.memoryMb;
        // A case without a replay has to skip the kick scene altogether, so the very first load is
        // compared.
        EXPECT_EQ(loads.front(), c.replayShown ? SceneNames::KICK_SCENE : SceneNames::INIT_SCENE)
            << c.memoryMb;
        // Back to the start for the next case.
        for (auto* step : world.findObjectsOfType<TutoReplayControler>())
            engine::destroy(step->gameObject());
        // The next case must start from the same scene as the first; this load is cleared from the
        // list before that case begins.
        world.loadScene(SceneNames::INIT_SCENE);
        world.runFrames(2);
    }
}

TEST_F(FirstRun, ABuiltInReplayThatCannotBeShownEndsAsAFailedLoad) {
    // A readable recording whose one event is a kick effect, so it passes decoding and fails only
    // for want of a goal.
    auto withoutGoal = replay_test::recording(40);
    withoutGoal->events.clear();
    withoutGoal->events.push_back(
        std::make_shared<const K4RReplayEventData>(K4RReplayEventData::KICK_EFFECT, 2));
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
    };
    // Each case gets one stage further: no file, a file that cannot be unpacked, unpacked text
    // that holds no replay, and a replay without a goal.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not gzip", std::string("<root/>")},
        {"not a replay", *GZip::Compress("<FullReplayData><nothing/></FullReplayData>")},
        {"no goal event", replayBytes(withoutGoal)},
    };
    for (const Case& c : cases) {
        std::remove(file("/analytics.log").c_str());
        // Takes away the file of the previous case, so a case without bytes really finds nothing.
        std::remove((engine::Assets::root() + "/" + TutoReplayControler::BUILT_IN_REPLAY).c_str());
        if (c.bytes) putBuiltIn(*c.bytes);
        loads.clear();
        engine::Ref<TutoReplayControler> step = start();
        ASSERT_TRUE(pumpUntil([&] { return !loads.empty(); })) << c.what;
        EXPECT_EQ(loads, std::vector<std::string>{SceneNames::INIT_SCENE}) << c.what;
        // All four causes end in the same event, so a failed load looks alike in the log whatever
        // stage it failed at.
        EXPECT_EQ(events(), (std::vector<std::string>{"good_device", "tuto_replay_loaded_fail"})) << c.what;
        // A rejected replay must not stay behind in the step's list.
        EXPECT_TRUE(step->replays.empty()) << c.what;
        engine::destroy(step->gameObject());
        world.runFrames(2);
    }
}

TEST_F(FirstRun, NoReportWithinFifteenRealSecondsGoesOnAndDropsTheLateReport) {
    putBuiltIn(replayBytes(replay_test::recording(40)));
    engine::Ref<TutoReplayControler> step = start();
    // Waits until the background reading has begun, so that the time-out strikes while a report is
    // still on its way.
    ASSERT_TRUE(pumpUntil([&] { return world.findObjectOfType<DeserializeRepThread>() != nullptr; }, 10));
    // Half a second past the limit; only the faked clock moves, and no frame runs during the jump.
    platform::Clock::advanceFake(TutoReplayControler::LOAD_TIME_OUT + 0.5);
    // Goes on pumping so that the late report has time to arrive.
    replay_test::pumpFor(world, 30);
    // A single entry proves both halves: the time-out moved on to "InitScene", and the late report
    // did not start the kick scene afterwards.
    EXPECT_EQ(loads, std::vector<std::string>{SceneNames::INIT_SCENE});
    EXPECT_EQ(events(), (std::vector<std::string>{"good_device", "tuto_replay_loaded_timeout"}));
    // The step must still be alive, so the empty list below shows that the late report was dropped
    // and not that its receiver was gone.
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->replays.empty());
}

}  // namespace
