#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/BackgroundThreads.h"

namespace platform {

// One piece of background work on a thread of its own. The work owns what it was given and writes only
// its result; the done flag publishes that result (release on the worker, acquire on the reader), so
// the main thread polls done() once a frame and then takes it.
//
// Dropping the worker before it is done drops the result: the thread finishes alone, so a scene change
// never stalls on a parse or a write; only quitting waits for it (BackgroundThreads).
template <class Result>
class OneShotWorker {
public:
    explicit OneShotWorker(std::function<Result()> work) : state_(std::make_shared<State>()) {
        BackgroundThreads::start([state = state_, work = std::move(work)] {
            state->result = work();
            state->done.store(true, std::memory_order_release);
        });
    }
    OneShotWorker(const OneShotWorker&) = delete;
    OneShotWorker& operator=(const OneShotWorker&) = delete;

    bool done() const { return state_->done.load(std::memory_order_acquire); }
    // Only once done() was seen; the result moves out.
    Result take() { return std::move(*state_->result); }

private:
    struct State {
        std::optional<Result> result;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
