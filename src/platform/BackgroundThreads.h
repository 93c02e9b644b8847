#pragma once
#include <chrono>
#include <functional>

namespace platform {

// Every background thread the game starts, so that quitting can wait for them: a replay being written
// must reach its file, and no thread may run on while the process tears down its statics (the log among
// them).
class BackgroundThreads {
public:
    // Runs work on a thread of its own; what it captured is destroyed on that thread before the thread
    // counts as ended. Once finish() was called (and when no thread can be made) it runs on the caller.
    // The error of a thread that cannot be made is logged.
    static void start(std::function<void()> work);

    // Waits until every thread started has ended, or the bound has passed; true when none is left.
    static bool wait(std::chrono::milliseconds bound);
    // wait(), and from then on start() runs its work on the caller: for quitting. Logs the threads still
    // running when the bound comes first.
    static bool finish(std::chrono::milliseconds bound);

    static int running();
};

}  // namespace platform
