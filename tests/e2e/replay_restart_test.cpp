// A replay recorded and saved in one process and watched from the replay list by the next, as across a
// restart of the game: the second process knows only the files the first left, and shows the ball in
// every frame where the recording had it. A damaged file and a badly named one lie in the folder too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NewProcess.h"
#include "career/K4RGlobalCookie.h"
#include "content/KickShot.h"
#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/BackgroundThreads.h"
#include "platform/DataFolder.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "replay/ReplayFixtures.h"
#include "replay/ReplayXml.h"
#include "support/TestSupport.h"
#include "ui/replay/K4RReplayAllControler.h"
#include "ui/replay/ReplayListView.h"
#include "ui/replay/ReplayRender.h"

namespace {

// The game's world with every scene, real Bullet, the run's statics as at its start.
struct GameWorld {
    GameWorld() {
        KickSession::resetStatics();
        K4RReplayManager::resetStatics();
        ReplayListView::resetStatics();
        resetLevelGenStatics();
        Randomor::resetTable();
        engine::Random::InitState(KickShot::seed);
        GamePhysics::setUp();
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
        world.makeCurrent();
    }
    ~GameWorld() { GamePhysics::tearDown(); }
    bool pumpUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            world.step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return condition();
    }
    engine::World world;
};

// The recorded ball, one position a line.
std::string ballTrack(const K4RReplayData& d) {
    std::string out;
    for (const auto& f : d.frames) {
        const engine::Vector3 p = f->ballData ? f->ballData->pos : engine::Vector3{};
        char line[96];
        std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", p.x, p.y, p.z);
        out += line;
    }
    return out;
}

// Plays the scripted league kick to its end under the scene's recorder and saves the recording.
std::string recordAndSave(const std::string& track) {
    GameWorld g;
    g.world.loadScene(kKickShotScene);
    if (!g.pumpUntil([] {
            const KickSession* s = KickSession::instance();
            return s && s->isWin();
        }))
        return "the kick did not score\n";
    // The recorder stops a while after the outcome (in game time, which a goal may slow).
    const std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
    int still = 0;
    for (int i = 0; i < 3000 && still < 120; ++i) {
        const int before = recording->frameCount();
        g.world.step();
        still = recording->frameCount() == before ? still + 1 : 0;
    }
    if (still < 120) return "the recorder did not stop\n";
    bool answered = false;
    bool saved = false;
    K4RReplaySaver::create(recording, [&](bool ok) {
        answered = true;
        saved = ok;
    });
    if (!g.pumpUntil([&] { return answered; })) return "no answer from the save\n";
    if (!saved) return "the save failed\n";
    std::ofstream(track) << ballTrack(*recording);
    return "";
}

// Watches the slot's only good replay from the list and checks the ball of every frame shown.
std::string watchFromTheList(const std::string& track, const std::string& damaged) {
    GameWorld g;
    K4RGlobalStatusVO career;
    career.saveSlotID = 0;
    K4RGlobalCookie::setCurrentLeagueData(career);
    g.world.loadScene(SceneNames::LEAGUE_SCENE);
    g.world.runFrames(2);
    ReplayListView* view = ReplayListView::create(false);
    g.world.runFrames(3);
    std::string report;
    std::vector<ReplayRender*> rows = g.world.findObjectsOfType<ReplayRender>();
    if (rows.size() != 2) report += "the list shows " + std::to_string(rows.size()) + " rows, not 2\n";
    std::vector<SimpleReplayData> listed = ReplayListView::slotReplays();
    std::string good;
    for (const auto& r : listed)
        if (r.name != damaged) good = r.name;
    if (good.empty()) return report + "the saved replay is not listed\n";

    std::ifstream in(track);
    std::vector<engine::Vector3> expected;
    for (float x, y, z; in >> x >> y >> z;)
        expected.push_back({x, y, z});
    view->playSingleReplay(good);
    if (!g.pumpUntil([] {
            return K4RReplayManager::instance() && KickSession::isReplay &&
                   K4RReplayManager::instance()->ballForReplay;
        }))
        return report + "the replay did not start\n";
    const int n = static_cast<int>(expected.size());
    if (K4RReplayManager::recording->frameCount() != n)
        report += "the file holds " + std::to_string(K4RReplayManager::recording->frameCount()) +
                  " frames, the recording " + std::to_string(n) + "\n";
    int last = -1;
    int mismatches = 0;
    for (int frame = 0; frame < 3 * n && last < n - 1; ++frame) {
        const K4RReplayManager* manager = K4RReplayManager::instance();
        if (!manager || !manager->ballForReplay) return report + "the replay's scene went\n";
        const int showing = manager->currentFrame();
        g.world.step();
        if (showing < 0 || showing >= n) return report + "a frame out of the recording\n";
        if (!(manager->ballForReplay->position() == expected[static_cast<std::size_t>(showing)]))
            ++mismatches;
        last = std::max(last, showing);
    }
    if (last != n - 1) report += "the replay did not reach its end\n";
    if (mismatches > 0) report += std::to_string(mismatches) + " frames show the ball elsewhere\n";

    // The damaged one, watched alone, leads back to the hub instead of a crash.
    g.world.loadScene(SceneNames::LEAGUE_SCENE);
    g.world.runFrames(2);
    ReplayListView* again = ReplayListView::create(false);
    g.world.runFrames(2);
    bool backToTheHub = false;
    g.world.sceneLoaded().add(
        [&backToTheHub](const std::string& scene) { backToTheHub |= scene == SceneNames::LEAGUE_SCENE; });
    again->playSingleReplay(damaged);
    if (!g.pumpUntil([&] { return backToTheHub && !K4RReplayAllControler::instance(); }))
        report += "the damaged replay did not lead back to the hub\n";
    return report;
}

TEST(ReplayRestart, AReplaySavedInOneRunPlaysFromTheListInTheNextWithTheRecordedBall) {
    platform::test::TempDir dir;
    platform::DataFolder::setRoot(dir.path());
    const std::string track = dir.file("track.txt");
    ASSERT_EQ(inNewProcess([&] { return recordAndSave(track); }), "");

    // Beside it: a damaged file with a good name, and a file whose name is off the grammar.
    const std::string damaged = K4RReplayCookie::replayNameAt(5, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
    std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + damaged)) << "not gzip";
    std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + "R_1_x_0.k4r")) << "odd";

    EXPECT_EQ(inNewProcess([&] { return watchFromTheList(track, damaged); }), "");
    platform::DataFolder::resetRoot();
}

// Quitting as the game does: the frame loop ends while a save's worker packs a full recording, the world
// goes, and the process waits for its background threads before it ends.
std::string quitWhileSaving() {
    std::string report;
    {
        engine::World world;
        world.registerScene("A", [](engine::World&) {});
        world.loadScene("A");
        world.step();
        K4RReplaySaver::create(replay_test::recording(ReplayXml::MAX_FRAMES),
                               [&report](bool) { report += "the save answered before the quit\n"; });
        for (int i = 0; i < 10 && platform::BackgroundThreads::running() == 0; ++i)
            world.step();
        if (platform::BackgroundThreads::running() == 0) return "the save's worker never started\n";
    }
    if (!platform::BackgroundThreads::finish(std::chrono::seconds(30))) report += "the wait ran out\n";
    return report;
}

TEST(ReplayRestart, AReplayBeingSavedWhenTheGameQuitsIsWrittenWhole) {
    platform::test::TempDir dir;
    platform::DataFolder::setRoot(dir.path());
    ASSERT_TRUE(platform::BackgroundThreads::wait(std::chrono::seconds(30))) << "no thread is carried over";
    ASSERT_EQ(inNewProcess(quitWhileSaving), "");
    const std::vector<std::string> files = platform::DataFolder::list(K4RReplayCookie::FOLDER, "*");
    ASSERT_EQ(files.size(), 1u) << "one replay and no temporary beside it";
    std::optional<FullReplayData> back = K4RReplayCookie::loadReplay(files[0]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data->frameCount(), ReplayXml::MAX_FRAMES);
    platform::DataFolder::resetRoot();
}

}  // namespace
