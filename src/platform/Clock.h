#pragma once

namespace platform {

// Wall and monotonic time in seconds. Tests swap in a fake that only moves when told to,
// so cool-downs and server-time arithmetic can be checked without waiting.
class Clock {
public:
    // Seconds since 1970-01-01 00:00 UTC.
    static double utcSeconds();
    // The local date and time counted as seconds since 1970-01-01 00:00: UTC plus the zone's offset now.
    static double localSeconds();
    // Steady seconds from an arbitrary origin; never jumps when the wall clock is set.
    static double monotonicSeconds();

    // From now on the clock reads these values until advanced or reset.
    static void setFake(double utcSeconds, double localOffsetSeconds = 0, double monotonicSeconds = 0);
    // Moves all three fake readings forward together; ignored while the real clock is in use.
    static void advanceFake(double seconds);
    static void useReal();
};

}  // namespace platform
