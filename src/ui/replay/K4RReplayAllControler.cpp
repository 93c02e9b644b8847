/*
 * Keeps a playlist of replays going across scene loads. playNext() takes the current entry from
 * the cache or has loadData() read it after a delay; onLoadData() hands it to the replay manager's
 * statics, loads the kick scene and starts checkIsDone(). When the last frame is reached,
 * onReplayDone() moves the index on and calls playNext() again if there is more than one replay.
 */
#include "ui/replay/K4RReplayAllControler.h"

#include <utility>

#include "core/DelayCall.h"
#include "core/K4RReplayManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "replay/K4RReplayLoader.h"
#include "ui/framework/StageLoading.h"
#include "ui/replay/ReplayListView.h"

K4RReplayAllControler* K4RReplayAllControler::create() {
    engine::GameObject* go = engine::GameObject::create("ReplayAllControler");
    return go->addComponent<K4RReplayAllControler>();
}

void K4RReplayAllControler::awake() {
    _instance = this;
    engine::dontDestroyOnLoad(gameObject());
}

void K4RReplayAllControler::start() {
    _currentIndex = 0;
    if (engine::World* world = engine::World::current()) {
        // The handler holds a Ref and not a bare this, so a call after destruction does nothing.
        engine::Ref<K4RReplayAllControler> self(this);
        _sceneToken = world->sceneLoaded().add([self](const std::string& scene) {
            if (self) self->onSceneLoaded(scene);
        });
    }
    if (replayList.empty())
        loadSceneByName(SceneNames::LEAGUE_SCENE);
    else
        playNext();
}

void K4RReplayAllControler::playNext() {
    // The replay just shown stops at once.
    if (K4RReplayManager* manager = K4RReplayManager::instance()) {
        manager->stopAllRoutines();
        manager->setEnabled(false);
    }
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(replayList.size())) return;
    const std::string name = replayList[static_cast<std::size_t>(_currentIndex)].name;
    if (auto cached = cachedDic.find(name); cached != cachedDic.end()) {
        onLoadData(name, cached->second);
        return;
    }
    StageLoading::create("", true);
    engine::Ref<K4RReplayAllControler> self(this);
    DelayCall::call(
        [self, name] {
            if (self) self->loadData(name);
        },
        LOAD_DELAY);
}

void K4RReplayAllControler::loadData(const std::string& name) {
    // The delayed call may come after this controller was disabled or another took over as
    // _instance; then no file is read.
    if (!enabled() || _instance != this) return;
    ++_filesRead;
    engine::Ref<K4RReplayAllControler> self(this);
    K4RReplayLoader::create(name, [self, name](std::shared_ptr<K4RReplayData> data, const std::string&) {
        if (!self) return;
        if (!data) {
            engine::Log::warning("replay could not be played: " + name);
            // Noted before the league scene is asked for; that scene's load then destroys this
            // controller.
            ReplayListView::setFailedReplay(name);
            loadSceneByName(SceneNames::LEAGUE_SCENE);
            return;
        }
        // Cached before the move below, which leaves data empty.
        self->cachedDic[name] = data;
        self->onLoadData(name, std::move(data));
    });
}

void K4RReplayAllControler::onLoadData(const std::string& name, std::shared_ptr<K4RReplayData> data) {
    // Set before the load is asked for, so the new scene cannot start with the previous replay.
    K4RReplayManager::recording = std::move(data);
    K4RReplayManager::replayName = name;
    loadSceneByName(SceneNames::KICK_SCENE);
    // Only one watcher may wait at a time; two would each move the index on.
    stopAllRoutines();
    startRoutine(checkIsDone());
}

engine::Routine K4RReplayAllControler::checkIsDone() {
    co_await engine::nextFrame();
    co_await engine::until([] {
        const K4RReplayManager* manager = K4RReplayManager::instance();
        const K4RReplayData* shown = K4RReplayManager::recording.get();
        // Frames count from 0, so a replay of 100 frames is done at frame 99.
        return manager && shown && manager->currentFrame() >= shown->frameCount() - 1;
    });
    onReplayDone();
}

void K4RReplayAllControler::onReplayDone() {
    const int n = static_cast<int>(replayList.size());
    // With 3 replays, index 2 wraps to 0.
    _currentIndex = n > 0 ? (_currentIndex + 1) % n : 0;
    // A single replay: the manager starts it over by itself.
    if (n > 1) playNext();
}

void K4RReplayAllControler::onSceneLoaded(const std::string& scene) {
    if (scene != SceneNames::KICK_SCENE) engine::destroy(gameObject());
}

void K4RReplayAllControler::onDestroy() {
    if (engine::World* world = engine::World::current(); world && _sceneToken)
        world->sceneLoaded().remove(_sceneToken);
    _sceneToken = 0;
    cachedDic.clear();
    // A newer controller may have taken _instance by now, and its entry must stay.
    if (_instance == this) _instance.reset();
}
