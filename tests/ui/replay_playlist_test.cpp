// The playlist: saved replays one after another in a fresh kick scene each, read once and then played
// from the cache, round and round until another scene loads; a file that cannot be read ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayScenes.h"
#include "ui/framework/StageLoading.h"
#include "ui/replay/K4RReplayAllControler.h"

namespace {

using replay_ui_test::ReplayScenes;

class Playlist : public ReplayScenes {
protected:
    // The listener is added after the base set-up and copies the static replayName at the moment a
    // kick scene has loaded, so shown holds one entry per load, repeats included.
    void SetUp() override {
        ReplayScenes::SetUp();
        world.sceneLoaded().add([this](const std::string& scene) {
            if (scene == SceneNames::KICK_SCENE) shown.push_back(K4RReplayManager::replayName);
        });
    }
    // The mode and the replay flag are set before create(). The names go in after it, so the list
    // must be filled before the next frame runs. Callers that look at the controller after it may
    // have died keep it in an engine::Ref, which turns false once the object is destroyed.
    K4RReplayAllControler* play(const std::vector<std::string>& names) {
        KickSession::mode = KickGameMode::REPLAY;
        KickSession::isReplay = true;
        K4RReplayAllControler* list = K4RReplayAllControler::create();
        for (const std::string& n : names)
            list->replayList.emplace_back(n);
        return list;
    }

    std::vector<std::string> shown;  // the replay of each kick scene load
};

TEST_F(Playlist, PlaysInOrderRoundAndRoundReadingEachFileOnce) {
    const std::string a = putReplay(100, 40);
    const std::string b = putReplay(200, 35);
    engine::Ref<K4RReplayAllControler> list = play({a, b});
    bool loadingAfterFirstRound = false;
    ASSERT_TRUE(pumpUntil([&] {
        // The third load opens the second round, and by then both files have been read once.
        if (shown.size() >= 3 && StageLoading::instance()) loadingAfterFirstRound = true;
        return shown.size() >= 5;
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{a, b, a, b, a}));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->filesRead(), 2);
    EXPECT_FALSE(loadingAfterFirstRound) << "cached rounds show no loading screen";
    // The fifth load is the first file again, so the current recording has its 40 frames and not
    // the second file's 35.
    EXPECT_EQ(K4RReplayManager::recording->frameCount(), 40);

    // Closing the replay loads the hub: the playlist goes with it.
    world.loadScene(SceneNames::LEAGUE_SCENE);
    world.runFrames(2);
    EXPECT_FALSE(list);
    EXPECT_FALSE(K4RReplayAllControler::instance());
}

TEST_F(Playlist, ASingleReplayRepeatsInItsSceneWithoutReloading) {
    const std::string a = putReplay(100, 30);
    play({a});
    ASSERT_TRUE(pumpUntil([&] { return !shown.empty(); }));
    // 120 world frames against a recording of 30, with no second scene load allowed.
    world.runFrames(30 * 4);
    EXPECT_EQ(shown, std::vector<std::string>{a});
    EXPECT_EQ(loads, std::vector<std::string>{SceneNames::KICK_SCENE});
    EXPECT_TRUE(K4RReplayAllControler::instance());
}

TEST_F(Playlist, AnEmptyListOrAFileThatCannotBeReadGoesBackToTheHub) {
    const std::string good = putReplay(100, 30);
    // The name is well formed, so only the content can make the reading fail.
    const std::string damaged = K4RReplayCookie::replayNameAt(300, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
    putFile(damaged, "not a replay");
    const std::string missing = K4RReplayCookie::replayNameAt(400, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
    struct Case {
        const char* what;
        std::vector<std::string> list;
        std::vector<std::string> shownFirst;
    };
    for (const Case& c : {Case{"empty", {}, {}}, Case{"damaged", {good, damaged}, {good}},
                          Case{"missing", {missing, good}, {}}}) {
        // Both lists outlive a case. Without the clearing, the hub load of the previous case would
        // end the next wait at once.
        shown.clear();
        loads.clear();
        engine::Ref<K4RReplayAllControler> list = play(c.list);
        ASSERT_TRUE(pumpUntil([&] { return !loads.empty() && loads.back() == SceneNames::LEAGUE_SCENE; }))
            << c.what;
        world.runFrames(2);
        EXPECT_EQ(shown, c.shownFirst) << c.what;
        EXPECT_FALSE(list) << c.what;
        EXPECT_FALSE(K4RReplayAllControler::instance()) << c.what;
    }
}

}  // namespace
