/*
 * Reads a replay's details out of its file name and turns its second count into a printable date.
 * parse() strips the extension, splits the rest at underscores and converts the parts; the
 * constructor wraps it and keeps the name even when parsing fails. secOf() produces the count that
 * date() later expands through civilFromDays().
 */
#include "replay/SimpleReplayData.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "replay/K4RReplayCookie.h"

namespace {

template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole part must be consumed: "12" passes, while "12a", " 12" and "+12" give null, as
    // does a value too large for T.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> parts(std::string_view rest) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t cut = rest.find('_');
        // Neighbouring underscores give an empty part, so "a__b" is three parts; an empty text is
        // one.
        out.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        rest.remove_prefix(cut + 1);
    }
}

// Civil date of a day count from 1970-01-01 (proleptic Gregorian).
struct Civil {
    long long year;
    unsigned month;
    unsigned day;
};

Civil civilFromDays(long long z) {
    // Shifts the origin to 0000-03-01. Years then start in March, which puts the leap day last.
    // For 2019-01-01, day 17897, z becomes 737365, era 5, doe 6880, yoe 18, doy 306 and mp 10,
    // giving day 1, month 1 and year 18 + 2000 + 1.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<long long>(yoe) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

SimpleReplayData::SimpleReplayData(std::string fileName) {
    // parse() looks into fileName, so the name is moved only afterwards.
    if (auto parsed = parse(fileName)) *this = std::move(*parsed);
    name = std::move(fileName);
}

std::optional<SimpleReplayData> SimpleReplayData::parse(std::string_view fileName) {
    // Every occurrence of the extension goes, in one pass as a text replacement does.
    const std::string_view extension = K4RReplayCookie::EXTENSION_STR;
    std::string rest;
    for (std::size_t from = 0; from <= fileName.size();) {
        const std::size_t at = fileName.find(extension, from);
        rest.append(fileName.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + extension.size();
    }
    const std::vector<std::string_view> p = parts(rest);
    // "R_3_90061_60_1_2_0" splits into seven parts, the slot last. The first is not compared with
    // anything, and parts after the seventh are ignored.
    if (p.size() < 7) return std::nullopt;
    auto ver = number<int>(p[1]);
    auto sec = number<std::uint32_t>(p[2]);
    auto time = number<int>(p[3]);
    auto team1 = number<int>(p[4]);
    auto team2 = number<int>(p[5]);
    auto slot = number<int>(p[6]);
    if (!ver || !sec || !time || !team1 || !team2 || !slot || *slot < 0 || *slot > 2) return std::nullopt;
    SimpleReplayData d;
    d.name = std::string(fileName);
    d.ver = *ver;
    d.sec = *sec;
    d.time = *time;
    d.team1 = *team1;
    d.team2 = *team2;
    d.slot = *slot;
    d._wellFormed = true;
    return d;
}

std::string SimpleReplayData::date() const {
    const long long seconds = static_cast<long long>(sec);
    // EPOCH_2019 is a whole number of days, so days and time of day can be split separately: sec
    // 90061 is one day and 3661 seconds, "01/2019/02   01:01:01".
    const Civil c = civilFromDays(EPOCH_2019 / 86400 + seconds / 86400);
    const long long inDay = seconds % 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%02u/%04lld/%02u   %02lld:%02lld:%02lld", c.month, c.year, c.day,
                  inDay / 3600, inDay / 60 % 60, inDay % 60);
    return text;
}

bool SimpleReplayData::avialiable() const {
    return ver == K4RReplayCookie::REPLAY_VER;
}

std::uint32_t SimpleReplayData::secOf(double localSeconds) {
    const double since = localSeconds - static_cast<double>(EPOCH_2019);
    // Written as a negation so that NaN gives 0 too.
    if (!(since > 0)) return 0;
    // Clamped because converting a double beyond the target's range is undefined.
    if (since >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(since);
}
