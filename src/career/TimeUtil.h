#pragma once
#include <cstdint>
#include <string>

// Countdown texts for the screens.
class TimeUtil {
public:
    // "00:00" for 0 seconds or less; else "hh:mm:ss", with "<d>d " in front from one day on.
    static std::string GetTimeString(std::int64_t seconds);
};
