/*
 * Checks how GMTTimer learns the server time: it asks three URLs, takes the time from a Date
 * header that parses, and tells its listeners the outcome. The fixture runs a loopback server
 * beside a hand-stepped engine world with a faked device clock, so a test chooses the outcome by
 * the paths it gives the timer. Query tests count callbacks in a shared counter, then keep
 * stepping to catch a surplus one. The last two tests need neither server nor world and feed texts
 * and second counts straight to the static converters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TempDataFolder.h"
#include "WorldPump.h"
#include "career/GMTTimer.h"
#include "career/TimeUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "support/LoopbackServer.h"

namespace {

using platform::test::LoopbackServer;

constexpr std::int64_t kServerTime = 1797520344;  // Thu, 17 Dec 2026 15:12:24 GMT
constexpr double kDeviceTime = 1700000000.5;      // the device's clock is off by weeks

class ServerTime : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // The clock is faked before a test creates its timer, so the device time the timer falls
        // back on is a known number.
        platform::Clock::setFake(kDeviceTime, 3600, 100);
        // A reply can succeed and still carry no time: the status is 200, but GMT2Local() refuses
        // "null", so the timer has to count this path as a failure.
        server_.serve("/nulldate", "200 OK", "Date: null\r\n", "");
    }

    // A timer asking the three loopback paths, as the settings name them; it queries when it starts.
    GMTTimer* timer(const std::vector<std::string>& paths, float timeout = 5) {
        // The settings are written before the component exists, and the time-out and handler are
        // set before the caller first steps the world, because the query starts in that step. The
        // loop indexes URL_SETTINGS without a check, so pass no more paths than it has entries.
        for (std::size_t i = 0; i < paths.size(); ++i)
            platform::SettingsStore::shared().setString(GMTTimer::URL_SETTINGS[i], server_.url(paths[i]));
        GMTTimer* t = world_.createObject("GMTTimer")->addComponent<GMTTimer>();
        t->timeoutSeconds = timeout;
        t->onResultHandler.add([this] { ++results_; });
        return t;
    }
    // Frames for a while longer, to see that nothing more is called.
    void runOn(int frames) {
        // Frames are simulated time, but the server answers in real time; the short sleep gives a
        // stray answer the chance to arrive while the test is still watching.
        for (int i = 0; i < frames; ++i) {
            world_.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Members are destroyed in reverse order, so the world and its timers go before the server
    // they talk to.
    LoopbackServer server_;
    engine::World world_;
    int results_ = 0;
};

TEST_F(ServerTime, TheFirstAnswerSetsTheTimeAndCallsBackOnce) {
    GMTTimer* t = timer({"/silent", "/silent", "/date"});
    EXPECT_FALSE(t->isReady());
    // Until an answer arrives the getter falls back to the device clock, fraction included.
    EXPECT_DOUBLE_EQ(t->nowServerSeconds(), kDeviceTime);
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    EXPECT_TRUE(t->isReady());
    EXPECT_EQ(t->nowServerTime(), kServerTime);

    // Elapsed time counts in whole seconds: 10.75 gives +10 from both getters, even the one
    // returning a double.
    platform::Clock::advanceFake(10.75);
    EXPECT_EQ(t->nowServerTime(), kServerTime + 10);
    EXPECT_DOUBLE_EQ(t->nowServerSeconds(), kServerTime + 10.0);
    runOn(400);  // past the time-out
    EXPECT_EQ(results_, 1);
}

TEST_F(ServerTime, ServersThatAllAnswerStillCallBackOnce) {
    GMTTimer* t = timer({"/date", "/date", "/date"});
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    runOn(400);
    EXPECT_EQ(results_, 1);
    EXPECT_EQ(t->nowServerTime(), kServerTime);
}

// Two missing pages and one unusable header make three failures, which end the query. The 400
// further frames pass the 5 second time-out, which must not report again.
TEST_F(ServerTime, ThreeFailuresCallBackOnceNotReady) {
    GMTTimer* t = timer({"/missing", "/nulldate", "/missing"});
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    EXPECT_EQ(t->failNum, 3);
    EXPECT_FALSE(t->isReady());
    EXPECT_EQ(t->nowServerTime(), 1700000000);
    runOn(400);
    EXPECT_EQ(results_, 1);
}

TEST_F(ServerTime, NoAnswerInTimeCallsBackAtTheTimeOutOnly) {
    GMTTimer* t = timer({"/silent", "/silent", "/silent"}, 0.25f);
    world_.step();  // the timer starts and asks
    // Read after the first step, so the count starts at the frame that sent the query.
    const std::int64_t asked = engine::Time::frameCount();
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    // 0.25 seconds at 60 frames a second is 15 frames; an earlier or later callback fails here.
    EXPECT_EQ(engine::Time::frameCount() - asked, 15);
    EXPECT_FALSE(t->isReady());
    runOn(100);
    EXPECT_EQ(results_, 1);
}

// One path fails, one stays silent and one is held back, so neither an answer nor a third failure
// can end the query before the time-out does. The held answer is still accepted afterwards and
// causes a second callback.
TEST_F(ServerTime, AnAnswerAfterTheTimeOutIsReportedOnceMore) {
    GMTTimer* t = timer({"/silent", "/late", "/missing"}, 0.25f);
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    EXPECT_FALSE(t->isReady()) << "the time-out reports first";
    runOn(20);
    EXPECT_EQ(results_, 1);

    server_.releaseLate();
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 1; }));
    EXPECT_TRUE(t->isReady());
    EXPECT_EQ(t->nowServerTime(), kServerTime);
    runOn(100);
    EXPECT_EQ(results_, 2);
}

// The first query is 10 frames into its 30 when getTime() starts another. Running 100 frames more
// passes both deadlines, so a leftover time-out of the first query would show up as a second
// result.
TEST_F(ServerTime, ANewQueryReplacesTheRunningOne) {
    GMTTimer* t = timer({"/silent", "/silent", "/silent"}, 0.5f);
    world_.runFrames(10);
    // Both the stored setting and the timer's own list are changed, so the new query gets the
    // answering path whichever of them it reads.
    platform::SettingsStore::shared().setString(GMTTimer::URL_SETTINGS[2], server_.url("/date"));
    t->urls[2] = server_.url("/date");
    t->getTime();
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    runOn(100);
    EXPECT_EQ(results_, 1);
    EXPECT_TRUE(t->isReady());
}

TEST_F(ServerTime, TheFirstTimerIsKeptAndALaterOneRemovesItself) {
    world_.registerScene("LeagueScene", [](engine::World&) {});
    GMTTimer* first = timer({"/date", "/date", "/date"});
    EXPECT_EQ(GMTTimer::instance(), first);
    engine::Ref<engine::GameObject> copy = world_.createObject("copy");
    copy->addComponent<GMTTimer>();
    EXPECT_EQ(GMTTimer::instance(), first);
    world_.loadScene("LeagueScene");
    ASSERT_TRUE(pumpUntil(world_, [this] { return results_ > 0; }));
    // The reference turns false once its object is destroyed, while the first timer has outlived
    // the same scene change.
    EXPECT_FALSE(copy);
    EXPECT_EQ(GMTTimer::instance(), first);
    runOn(50);
    EXPECT_LE(server_.targets().size(), 3u);  // the first timer's query only
}

// Despite its name, nowLocalSeconds() must not add the zone offset: five hours behind and thirteen
// ahead give the same number.
TEST_F(ServerTime, DeviceTimeIsUtcWhateverTheTimeZone) {
    platform::Clock::setFake(kDeviceTime, -5 * 3600);
    EXPECT_DOUBLE_EQ(GMTTimer::nowLocalSeconds(), kDeviceTime);
    platform::Clock::setFake(kDeviceTime, 13 * 3600);
    EXPECT_DOUBLE_EQ(GMTTimer::nowLocalSeconds(), kDeviceTime);
}

// GMT2Local() returns UTC seconds: 20:42:24 at +05:30 is 15:12:24 UTC. An empty optional means the
// text was refused, as for 99 zone minutes, a 24 hour offset or a wrong day name. A missing zone
// is refused in the comma form but read as UTC in the form that ends with the year.
TEST(ServerTimeHeader, DateHeadersReadAsUtc) {
    const struct {
        const char* text;
        std::optional<std::int64_t> utc;
    } cases[] = {
        {"Thu, 17 Dec 2026 15:12:24 GMT", kServerTime},
        {"Thursday, 17-Dec-26 15:12:24 GMT", kServerTime},
        {"Thu Dec 17 15:12:24 2026", kServerTime},
        {"Thu, 17 Dec 2026 16:12:24 +0100", kServerTime},
        {"Thu, 17 Dec 2026 15:12:24 +00:00", kServerTime},
        {"Thu, 17 Dec 2026 15:12:24 GMT+0000", kServerTime},
        // any numeric zone, and UTC, in every form
        {"Thu, 17 Dec 2026 10:12:24 -0500", kServerTime},
        {"Thu, 17 Dec 2026 20:42:24 +05:30", kServerTime},
        {"Thu, 17 Dec 2026 11:12:24 GMT-04:00", kServerTime},
        {"Thu, 17 Dec 2026 15:12:24 UTC", kServerTime},
        {"Thu, 17 Dec 2026 16:12:24 utc+0100", kServerTime},
        {"Thursday, 17-Dec-26 16:12:24 +0100", kServerTime},
        {"Thursday, 17-Dec-26 15:12:24 UTC", kServerTime},
        {"Thu Dec 17 14:12:24 2026 -0100", kServerTime},
        {"Thu Dec 17 15:12:24 2026 UTC", kServerTime},
        // the day name is of the date in its own zone
        {"Fri, 18 Dec 2026 01:12:24 +1000", kServerTime},
        {"Thu, 18 Dec 2026 01:12:24 +1000", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24 +0099", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24 +2400", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24 +1", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24 GMT+", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24 EST", std::nullopt},
        {"Thu, 17 Dec 2026 15:12:24", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"Fri, 17 Dec 2026 15:12:24 GMT", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GMTTimer::GMT2Local(c.text), c.utc) << c.text;
}

// Zero and negative counts give the short "00:00", while 59 already has three fields. Days appear
// from 86400 up: 90061 is one day plus 3661 seconds, hence "1d 01:01:01".
TEST(ServerTimeText, CountdownTexts) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},        {-5, "00:00"},          {59, "00:00:59"},          {3725, "01:02:05"},
        {86399, "23:59:59"}, {90061, "1d 01:01:01"}, {1000000, "11d 13:46:40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::GetTimeString(c.seconds), c.text) << c.seconds;
}

}  // namespace
