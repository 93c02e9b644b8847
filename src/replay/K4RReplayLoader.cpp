/*
 * Runs one replay read on a worker and passes the result to a callback. start() launches the
 * worker, update() takes its result when done, and onDestroy() drops the callback before the
 * worker.
 */
#include "replay/K4RReplayLoader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "replay/K4RReplayCookie.h"

K4RReplayLoader* K4RReplayLoader::create(std::string replayName, Callback callBack) {
    auto* loader = engine::GameObject::create("K4RReplayLoader")->addComponent<K4RReplayLoader>();
    loader->replayName = std::move(replayName);
    loader->_callBack = std::move(callBack);
    return loader;
}

void K4RReplayLoader::start() {
    // The folder is found here: the worker touches nothing the main thread may change.
    std::string path =
        K4RReplayCookie::isPlainName(replayName) ? K4RReplayCookie::folderPath() + replayName : "";
    // The lambda owns copies of the path and the name, so the worker reads no member of this
    // component.
    _worker = std::make_unique<platform::OneShotWorker<Loaded>>([path = std::move(path), name = replayName] {
        Loaded loaded;
        loaded.replay = K4RReplayCookie::readReplayFile(path, name, &loaded.raw);
        return loaded;
    });
}

void K4RReplayLoader::update() {
    if (!_worker || !_worker->done()) return;
    Loaded loaded = _worker->take();
    _worker.reset();
    // Moved out before the call, so the component holds no callback while the receiver runs and
    // cannot answer twice.
    Callback callBack = std::exchange(_callBack, nullptr);
    if (!callBack) return;
    if (loaded.replay && loaded.replay->data)
        callBack(loaded.replay->data, std::move(loaded.raw));
    else
        callBack(nullptr, std::string());
}

void K4RReplayLoader::onDestroy() {
    _callBack = nullptr;
    _worker.reset();
}
