#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../replay/ReplayFixtures.h"
#include "../replay/ReplayWorld.h"
#include "career/TempDataFolder.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "replay/FullReplayData.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"

namespace replay_ui_test {

// The kick scene's player as the playlist sees it: one recorded frame a frame, back to 0 after the last.
class SteppingPlayer : public K4RReplayManager {
public:
    void update() override {
        const int n = recording ? recording->frameCount() : 0;
        if (n > 0) _currentFrame = (_currentFrame + 1) % n;
    }
};

// A world with the five scenes, the kick scene holding only a stepping player, and a data folder of its
// own; the scenes loaded are kept in order.
class ReplayScenes : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        for (const char* scene : {SceneNames::INIT_SCENE, SceneNames::LEAGUE_SCENE, SceneNames::SLOTS_SCENE})
            world.registerScene(scene, [](engine::World&) {});
        world.registerScene(SceneNames::KICK_SCENE, [](engine::World& w) {
            w.createObject("K4RReplayManager")->addComponent<SteppingPlayer>();
        });
        world.sceneLoaded().add([this](const std::string& scene) { loads.push_back(scene); });
        world.loadScene(SceneNames::LEAGUE_SCENE);
        world.step();
        loads.clear();
    }

    // A replay file of that many frames, named for the second given.
    std::string putReplay(std::uint32_t sec, int frames) {
        const std::string name = K4RReplayCookie::replayNameAt(sec, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
        FullReplayData full;
        full.name = name;
        full.data = replay_test::recording(frames);
        putFile(name, *GZip::Compress(K4RReplayCookie::SerializeObject(full)));
        return name;
    }
    void putFile(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER));
        std::ofstream(file(std::string(K4RReplayCookie::FOLDER) + name), std::ios::binary) << bytes;
    }
    bool pumpUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
        return replay_test::pumpUntil(world, condition, maxFrames);
    }

    engine::World world;
    std::vector<std::string> loads;
};

}  // namespace replay_ui_test
