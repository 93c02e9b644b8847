/*
 * Gives wall, local and monotonic time either from the system clocks or from a set of fake
 * readings, chosen by one flag. The flag and the readings share one mutex, so a reader on another
 * thread never sees a half-set fake.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

struct FakeState {
    std::mutex mutex;
    bool active = false;
    double utc = 0;
    double localOffset = 0;
    double monotonic = 0;
};

FakeState& fake() {
    static FakeState s;
    return s;
}

double realUtc() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The zone's offset at that moment in seconds, daylight saving included and positive to the east:
// two hours ahead of UTC gives 7200. A time that cannot be converted counts as offset 0.
double realLocalOffset(double utc) {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

double Clock::utcSeconds() {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    return f.active ? f.utc : realUtc();
}

double Clock::localSeconds() {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    if (f.active) return f.utc + f.localOffset;
    // Read once, so that the offset belongs to the same instant it is added to.
    double utc = realUtc();
    return utc + realLocalOffset(utc);
}

double Clock::monotonicSeconds() {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    if (f.active) return f.monotonic;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::setFake(double utcSeconds, double localOffsetSeconds, double monotonicSeconds) {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    f.active = true;
    f.utc = utcSeconds;
    f.localOffset = localOffsetSeconds;
    f.monotonic = monotonicSeconds;
}

void Clock::advanceFake(double seconds) {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    if (!f.active) return;
    // Local time follows by itself, since it is utc plus the fixed offset: with utc 100 and offset
    // 3600, advancing by 5 makes it 3705.
    f.utc += seconds;
    f.monotonic += seconds;
}

void Clock::useReal() {
    FakeState& f = fake();
    std::lock_guard lock(f.mutex);
    f.active = false;
}

}  // namespace platform
