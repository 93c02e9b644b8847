// The game's background threads: waited for at quit within a bound, and none started after it.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "e2e/NewProcess.h"
#include "platform/BackgroundThreads.h"
#include "support/TestSupport.h"

namespace {

using platform::BackgroundThreads;
using namespace std::chrono_literals;

TEST(BackgroundThreads, AWaitEndsWithTheWorkAndWhatItHeld) {
    // The count of running threads belongs to the whole process, so work left by an earlier test
    // must end first, or the exact count of 1 below would be wrong.
    ASSERT_TRUE(BackgroundThreads::wait(30s));
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    // The use count stays above 1 while the work's closure exists and falls to 1 when the closure
    // is destroyed, so it shows whether the captures outlive the wait.
    auto held = std::make_shared<int>(0);
    BackgroundThreads::start([released, held] { released.wait(); });
    EXPECT_EQ(BackgroundThreads::running(), 1);
    EXPECT_FALSE(BackgroundThreads::wait(10ms)) << "a thread still at work";
    go.set_value();
    EXPECT_TRUE(BackgroundThreads::wait(30s));
    EXPECT_EQ(BackgroundThreads::running(), 0);
    EXPECT_EQ(held.use_count(), 1) << "the work's captures are gone once it counts as ended";
}

// In a process of its own: after finish() nothing starts a thread again.
std::string finishWithAStuckThread() {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    BackgroundThreads::start([released] { released.wait(); });
    std::string report;
    {
        platform::test::LogCapture log;
        if (BackgroundThreads::finish(20ms)) report += "finish did not see the stuck thread\n";
        if (!log.contains("1 background threads still running"))
            report += "the bound reached is not logged\n";
    }
    const std::thread::id caller = std::this_thread::get_id();
    // Starts as the id of no thread, so work that had not yet run when start() returned would
    // differ from the caller too.
    std::thread::id ranOn;
    BackgroundThreads::start([&ranOn] { ranOn = std::this_thread::get_id(); });
    if (ranOn != caller) report += "work started after finish ran elsewhere\n";
    // The stuck thread is let go only now, so the late start above is tried while that thread
    // still blocks.
    go.set_value();
    return report;
}

TEST(BackgroundThreads, FinishLogsTheBoundReachedAndThenRunsWorkOnTheCaller) {
    // Only the calling thread exists in a forked child, so work still counted here would be
    // counted there with nothing left to end it.
    ASSERT_TRUE(BackgroundThreads::wait(30s)) << "a fork carries no thread over";
    EXPECT_EQ(inNewProcess(finishWithAStuckThread), "");
}

}  // namespace
