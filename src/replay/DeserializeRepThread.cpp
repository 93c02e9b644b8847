/*
 * Parses a replay away from the main thread and delivers the result through a callback. create
 * fills the component's fields, start moves the bytes into a worker job, and update polls until
 * the job is done, then delivers the result and destroys the object.
 */
#include "replay/DeserializeRepThread.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "replay/K4RReplayCookie.h"

DeserializeRepThread* DeserializeRepThread::create(std::string bytes, Callback callBack, bool compressed) {
    auto* thread = engine::GameObject::create("DeserializeRepThread")->addComponent<DeserializeRepThread>();
    thread->_bytes = std::move(bytes);
    thread->_compressed = compressed;
    thread->_callBack = std::move(callBack);
    return thread;
}

void DeserializeRepThread::start() {
    _startTime = platform::Clock::monotonicSeconds();
    // The job owns its bytes and flag through the capture and reads no member of the component.
    _worker = std::make_unique<platform::OneShotWorker<std::optional<FullReplayData>>>(
        [bytes = std::move(_bytes), compressed = _compressed]() -> std::optional<FullReplayData> {
            if (compressed) return K4RReplayCookie::fromFileBytes(bytes, "data");
            std::string error;
            std::optional<FullReplayData> replay = K4RReplayCookie::DeserializeObject(bytes, error);
            if (!replay) engine::Log::warning("replay data is no replay: " + error);
            return replay;
        });
}

void DeserializeRepThread::update() {
    if (!_worker || !_worker->done()) return;
    std::optional<FullReplayData> replay = _worker->take();
    _worker.reset();
    // Moved to a local because onDestroy clears the field; the call itself comes last and touches
    // no member.
    Callback callBack = std::exchange(_callBack, nullptr);
    engine::destroy(gameObject());
    engine::Log::debug("deserializeRep cost time " +
                       std::to_string(platform::Clock::monotonicSeconds() - _startTime));
    if (callBack) callBack(std::move(replay));
}

void DeserializeRepThread::onDestroy() {
    // An object destroyed before its job is done never calls back.
    _callBack = nullptr;
    _worker.reset();
}
