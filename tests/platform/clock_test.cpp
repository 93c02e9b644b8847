/*
 * Compares the clock with the C library's time under several time zones, then drives its fake mode
 * by hand. The clock's mode and the TZ variable are both process-wide state, so each test puts
 * back what it changes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace platform {
namespace {

// Runs the body under a fixed time zone and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // Copied into a string because the setenv() below may invalidate the pointer getenv()
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TimeZone() {
        // An unset TZ is removed again rather than set to an empty text, which would select a
        // different zone rule.
        old_ ? ::setenv("TZ", old_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(Clock, LocalTimeIsUtcShiftedByTheZone) {
    struct Case {
        const char* tz;
        double offset;
    };
    // POSIX zone texts count west as positive, so EST5 lies 5 hours behind UTC (-18000 s) and
    // IST-5:30 lies 5.5 hours ahead (+19800 s).
    for (Case c : {Case{"UTC0", 0}, Case{"EST5", -5 * 3600}, Case{"IST-5:30", 5.5 * 3600}}) {
        TimeZone zone(c.tz);
        double utc = Clock::utcSeconds();
        double local = Clock::localSeconds();
        // The clock is read twice, at slightly different moments, hence the tolerance of 2
        // seconds.
        EXPECT_NEAR(local - utc, c.offset, 2.0) << c.tz;
        EXPECT_NEAR(utc, static_cast<double>(std::time(nullptr)), 2.0);
    }
}

TEST(Clock, FakeMovesOnlyWhenAdvancedAndResetsToReal) {
    // The arguments are the UTC time, the zone offset and the monotonic time: local time is 1000 +
    // 3600 = 4600, and advancing by 10 moves the three together.
    Clock::setFake(1000, 3600, 50);
    EXPECT_EQ(Clock::utcSeconds(), 1000);
    EXPECT_EQ(Clock::localSeconds(), 4600);
    EXPECT_EQ(Clock::monotonicSeconds(), 50);
    Clock::advanceFake(10);
    EXPECT_EQ(Clock::utcSeconds(), 1010);
    EXPECT_EQ(Clock::localSeconds(), 4610);
    EXPECT_EQ(Clock::monotonicSeconds(), 60);

    Clock::useReal();
    EXPECT_NEAR(Clock::utcSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
    double before = Clock::monotonicSeconds();
    EXPECT_GE(Clock::monotonicSeconds(), before);
}

}  // namespace
}  // namespace platform
