/*
 * Splits seconds into days, hours, minutes and seconds by whole division, taking each remainder by
 * subtraction.
 */
#include "career/TimeUtil.h"

namespace {

std::string twoDigits(std::int64_t value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string TimeUtil::GetTimeString(std::int64_t seconds) {
    if (seconds <= 0) return "00:00";
    // 90061 seconds give m 1501, s 1, h 25 and d 1, hence "1d 01:01:01".
    const std::int64_t m = seconds / 60;
    const std::int64_t s = seconds - 60 * m;
    const std::int64_t h = m / 60;
    const std::int64_t d = h / 24;
    const std::string days = d > 0 ? std::to_string(d) + "d " : "";
    return days + twoDigits(h - 24 * d) + ":" + twoDigits(m - 60 * h) + ":" + twoDigits(s);
}
