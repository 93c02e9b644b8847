#include "platform/BackgroundThreads.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace platform {
namespace {

struct Thread {
    std::thread thread;
    bool ended = false;
};

struct Threads {
    std::mutex mutex;
    std::condition_variable ended;
    std::list<Thread> list;
    int running = 0;
    bool finished = false;

    // Joins the threads that have ended; each is past its last use of the lock, so the join is short.
    void reap() {
        for (auto it = list.begin(); it != list.end();) {
            if (!it->ended) {
                ++it;
                continue;
            }
            it->thread.join();
            it = list.erase(it);
        }
    }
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
            t.reap();
            auto entry = t.list.emplace(t.list.end());
            try {
                entry->thread = std::thread([&t, entry, job] {
                    std::function<void()> mine = std::exchange(*job, nullptr);
                    mine();
                    mine = nullptr;  // what it holds goes here, before the thread counts as ended
                    std::lock_guard done(t.mutex);
                    entry->ended = true;
                    --t.running;
                    t.ended.notify_all();
                });
                ++t.running;
                return;
            } catch (const std::system_error& e) {
                t.list.erase(entry);
                engine::Log::error(std::string("no thread for background work, done at once: ") + e.what());
            }
        }
    }
    if (*job) (*job)();
}

bool BackgroundThreads::wait(std::chrono::milliseconds bound) {
    Threads& t = threads();
    std::unique_lock lock(t.mutex);
    t.ended.wait_for(lock, bound, [&t] { return t.running == 0; });
    t.reap();
    return t.running == 0;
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
