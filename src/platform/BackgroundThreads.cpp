#include "platform/BackgroundThreads.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace platform {
namespace {

struct Threads {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    bool finished = false;
};

// Never destroyed: a thread still running when the process ends must still find it.
Threads& threads() {
    static auto* t = new Threads;
    return *t;
}

}  // namespace

void BackgroundThreads::start(std::function<void()> work) {
    Threads& t = threads();
    // Shared, so that the work is still at hand should no thread be made.
    auto job = std::make_shared<std::function<void()>>(std::move(work));
    {
        std::lock_guard lock(t.mutex);
        if (!t.finished) {
            try {
                // Detached: it counts as ended once its work and all the work held are gone, and
                // after that it touches nothing of the game's.
                std::thread([&t, job]() mutable {
                    std::function<void()> mine = std::exchange(*job, nullptr);
                    job.reset();
                    mine();
                    mine = nullptr;
                    std::lock_guard done(t.mutex);
                    --t.running;
                    t.ended.notify_all();
                }).detach();
                ++t.running;
                return;
            } catch (const std::system_error& e) {
                engine::Log::error(std::string("no thread for background work, done at once: ") + e.what());
            }
        }
    }
    if (*job) (*job)();
}

bool BackgroundThreads::wait(std::chrono::milliseconds bound) {
    Threads& t = threads();
    std::unique_lock lock(t.mutex);
    return t.ended.wait_for(lock, bound, [&t] { return t.running == 0; });
}

bool BackgroundThreads::finish(std::chrono::milliseconds bound) {
    const bool allEnded = wait(bound);
    int left = 0;
    {
        Threads& t = threads();
        std::lock_guard lock(t.mutex);
        t.finished = true;
        left = t.running;
    }
    if (!allEnded)
        engine::Log::error(std::to_string(left) + " background threads still running after " +
                           std::to_string(bound.count()) + " ms; quitting without them");
    return allEnded;
}

int BackgroundThreads::running() {
    Threads& t = threads();
    std::lock_guard lock(t.mutex);
    return t.running;
}

}  // namespace platform
