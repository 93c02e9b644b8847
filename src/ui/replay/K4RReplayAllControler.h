#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/K4RReplayData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "replay/SimpleReplayData.h"

// Plays saved replays one after another, round and round, each in a fresh "KickScene". It outlives the
// kick scene's loads and goes with the first load of any other scene (the replay closed, or a file that
// could not be read). Each file is read once; later rounds play from the cache.
class K4RReplayAllControler : public engine::Component {
public:
    static constexpr float LOAD_DELAY = 0.5f;

    static K4RReplayAllControler* instance() { return _instance.get(); }
    // The caller sets replayList in the same frame.
    static K4RReplayAllControler* create();

    std::vector<SimpleReplayData> replayList;

    int currentIndex() const { return _currentIndex; }
    // How many files were read so far.
    int filesRead() const { return _filesRead; }

    void playNext();
    void loadData(const std::string& name);
    void onLoadData(const std::string& name, std::shared_ptr<K4RReplayData> data);
    void onReplayDone();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine checkIsDone();
    void onSceneLoaded(const std::string& scene);

    static inline engine::Ref<K4RReplayAllControler> _instance;

    std::map<std::string, std::shared_ptr<K4RReplayData>> cachedDic;
    int _currentIndex = 0;
    int _filesRead = 0;
    engine::Event<const std::string&>::Token _sceneToken = 0;
};
