/*
 * Packs a replay off the main thread. create() stores the replay and callback on a new game
 * object, start() moves the replay into the worker's job, and update() polls until the bytes can
 * be taken and handed to the callback.
 */
#include "replay/SerializeRepThread.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"

SerializeRepThread* SerializeRepThread::create(FullReplayData data, Callback callBack) {
    auto* thread = engine::GameObject::create("SerializeRepThread")->addComponent<SerializeRepThread>();
    thread->_data = std::move(data);
    thread->_callBack = std::move(callBack);
    return thread;
}

void SerializeRepThread::start() {
    _startTime = platform::Clock::monotonicSeconds();
    _worker = std::make_unique<platform::OneShotWorker<std::string>>([data = std::move(_data)] {
        // A failed compression becomes an empty string, which is how the callback learns of it.
        return GZip::Compress(K4RReplayCookie::SerializeObject(data)).value_or(std::string());
    });
}

void SerializeRepThread::update() {
    if (!_worker || !_worker->done()) return;
    std::string bytes = _worker->take();
    _worker.reset();
    // The callback is moved out first, so the onDestroy() that destroy() leads to cannot clear it
    // before the call below.
    Callback callBack = std::exchange(_callBack, nullptr);
    engine::destroy(gameObject());
    engine::Log::debug("serializeRep cost time " +
                       std::to_string(platform::Clock::monotonicSeconds() - _startTime));
    if (callBack) callBack(std::move(bytes));
}

void SerializeRepThread::onDestroy() {
    _callBack = nullptr;
    _worker.reset();
}
