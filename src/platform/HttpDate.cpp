/*
 * Turns the three HTTP date forms into seconds since 1970-01-01 UTC, or nullopt when anything does
 * not fit. parseDate() trims the text, readAnyForm() picks the form from the day name and the
 * comma after it, and the form's reader fills a Fields. Only then are ranges and the weekday
 * checked and the seconds computed. All reading shares one Reader whose position only moves
 * forward, so a form that fails is not retried as another.
 */
#include "platform/HttpDate.h"

#include <array>
#include <cctype>
#include <cmath>

#include "platform/Clock.h"

namespace platform {
namespace {

// The order matters: the index is the weekday number, Sunday 0, that parseDate() compares with.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Days from 1970-01-01 to a proleptic Gregorian date (month 1..12).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so years below 0 are shifted to round down: -1 gives era -1
    // and year 399 within it, not era 0.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and
    // doe 135080; 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil, kept to the year. Day 0 gives era 4, doe 135080, yoe 369 and mp
// 10, which is January, so the March-based 1969 becomes 1970.
std::int64_t yearOfDays(std::int64_t days) {
    days += 719468;
    std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t doe = days - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

int daysInMonth(std::int64_t year, int month) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1..12, as it indexes the table. February has 29 days in 2000 but 28 in
    // 1900.
    return month == 2 && leap ? 29 : kLengths[month - 1];
}

// Reads the text left to right; every step fails closed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Gives an empty view, without moving, when no letter comes next; the view points into the
    // caller's text.
    std::string_view word() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // Stops after maxDigits and leaves further digits for the next step to refuse: with (1, 2),
    // "123" gives 12 and the "3" fails a following spaces(). Callers ask for at most 4 digits, so
    // the int cannot overflow.
    std::optional<int> number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t start = pos_;
        int value = 0;
        while (pos_ < text_.size() && pos_ - start < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (pos_ - start < minDigits) return std::nullopt;
        return value;
    }
    // Moves only on a match, so it also serves to test for an optional character.
    bool literal(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool spaces() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ > start;
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Weekday -1 and month 0 stand for names not recognised. The form readers carry on past them and
// parseDate() refuses the result.
struct Fields {
    int weekday = -1;
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offset = 0;  // of the zone, seconds east of UTC
};

int monthIndex(std::string_view name) {
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (equalNoCase(name, kMonths[i])) return static_cast<int>(i) + 1;
    }
    return 0;
}

int weekdayIndex(std::string_view name, bool full) {
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        if (equalNoCase(name, full ? kDays[i] : kDays[i].substr(0, 3))) return static_cast<int>(i);
    }
    return -1;
}

// Checks the digits only; the ranges of hour, minute and second are left to parseDate().
bool readTime(Reader& r, Fields& f) {
    auto h = r.number(2, 2);
    if (!h || !r.literal(':')) return false;
    auto m = r.number(2, 2);
    if (!m || !r.literal(':')) return false;
    auto s = r.number(2, 2);
    if (!s) return false;
    f.hour = *h;
    f.minute = *m;
    f.second = *s;
    return true;
}

enum class Zones { GmtOnly, Any };

// "+hhmm", "-hhmm", "+hh:mm" or "-hh:mm", in seconds east of UTC.
std::optional<int> readNumericZone(Reader& r) {
    int sign = r.literal('+') ? 1 : r.literal('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    auto hours = r.number(2, 2);
    if (!hours) return std::nullopt;
    // The result is ignored because the colon is optional.
    r.literal(':');
    auto minutes = r.number(2, 2);
    if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    // "+0130" gives 5400 and "-0130" gives -5400.
    return sign * (*hours * 3600 + *minutes * 60);
}

// The zone after a space: "GMT", or with any zones also "UTC", a numeric zone, or "GMT" or "UTC" with
// a numeric zone right after it ("GMT+0100").
std::optional<int> readZone(Reader& r, Zones zones) {
    if (!r.spaces()) return std::nullopt;
    std::string_view name = r.word();
    if (zones == Zones::GmtOnly) return equalNoCase(name, "GMT") ? std::optional<int>(0) : std::nullopt;
    if (name.empty()) return readNumericZone(r);
    if (!equalNoCase(name, "GMT") && !equalNoCase(name, "UTC")) return std::nullopt;
    // A bare "GMT" or "UTC" ends here. Otherwise the sign must follow directly, so "GMT +0100" is
    // refused.
    if (r.atEnd()) return 0;
    return readNumericZone(r);
}

// "06 Nov 1994 08:49:37", after "Sun, ".
bool readImfFixdate(Reader& r, Fields& f) {
    auto day = r.number(1, 2);
    if (!day || !r.spaces()) return false;
    f.month = monthIndex(r.word());
    // A missing space becomes nullopt, so the one test below covers both the separator and the
    // year.
    auto year = r.spaces() ? r.number(4, 4) : std::nullopt;
    if (!year || !r.spaces() || !readTime(r, f)) return false;
    f.day = *day;
    f.year = *year;
    return true;
}

// RFC 7231: a two-digit year more than 50 years in the future is in the past century.
std::int64_t fullYear(int twoDigits) {
    std::int64_t now = yearOfDays(static_cast<std::int64_t>(std::floor(Clock::utcSeconds() / 86400.0)));
    // Puts the two digits into the current century first. If now is 2024, 94 becomes 2094, beyond
    // 2074, and so 1994, while 60 stays 2060.
    std::int64_t year = now - now % 100 + twoDigits;
    if (year > now + 50) year -= 100;
    return year;
}

// "06-Nov-94 08:49:37", after "Sunday, ".
bool readRfc850(Reader& r, Fields& f) {
    auto day = r.number(2, 2);
    if (!day || !r.literal('-')) return false;
    f.month = monthIndex(r.word());
    auto year = r.literal('-') ? r.number(2, 2) : std::nullopt;
    if (!year || !r.spaces() || !readTime(r, f)) return false;
    f.day = *day;
    f.year = fullYear(*year);
    return true;
}

// "Nov  6 08:49:37 1994", after "Sun ".
bool readAsctime(Reader& r, Fields& f) {
    f.month = monthIndex(r.word());
    // A one-digit day is padded with a second space in this form; spaces() takes the whole run.
    auto day = r.spaces() ? r.number(1, 2) : std::nullopt;
    if (!day || !r.spaces() || !readTime(r, f) || !r.spaces()) return false;
    auto year = r.number(4, 4);
    if (!year) return false;
    f.day = *day;
    f.year = *year;
    return true;
}

bool readZoneToEnd(Reader& r, Fields& f, Zones zones) {
    std::optional<int> offset = readZone(r, zones);
    // Text left after the zone refuses the date.
    if (!offset || !r.atEnd()) return false;
    f.offset = *offset;
    return true;
}

bool readAnyForm(std::string_view text, Fields& f, Zones zones) {
    Reader r(text);
    std::string_view name = r.word();
    if (r.literal(',')) {
        if (!r.spaces()) return false;
        // Three letters before the comma select the short form; any other length is read as a full
        // day name with a two-digit year.
        if (name.size() == 3) {
            f.weekday = weekdayIndex(name, false);
            return readImfFixdate(r, f) && readZoneToEnd(r, f, zones);
        }
        f.weekday = weekdayIndex(name, true);
        return readRfc850(r, f) && readZoneToEnd(r, f, zones);
    }
    if (name.size() != 3 || !r.spaces()) return false;
    f.weekday = weekdayIndex(name, false);
    // asctime has no zone and is UTC; a zone after the year is read only when any zone is.
    if (!readAsctime(r, f)) return false;
    return r.atEnd() || (zones == Zones::Any && readZoneToEnd(r, f, zones));
}

// Strips tabs and line ends too, whereas inside the date only plain spaces separate the parts.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> parseDate(std::string_view text, Zones zones) {
    Fields f;
    // The month test must come before daysInMonth(), which would index below its table for month
    // 0.
    if (!readAnyForm(trim(text), f, zones) || f.weekday < 0 || f.month == 0) return std::nullopt;
    // A second of 60 is a leap second; it counts into the next minute.
    if (f.day < 1 || f.day > daysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 60) {
        return std::nullopt;
    }
    // The day name is of the date as written, in its own zone.
    std::int64_t days = daysFromCivil(f.year, f.month, f.day);
    // The added 7 keeps the remainder from going negative before 1970. 1994-11-06 is day 9075,
    // remainder 3, and (3 + 7 + 4) % 7 is 0, Sunday.
    if (((days % 7) + 7 + 4) % 7 != f.weekday) return std::nullopt;  // 1970-01-01 was a Thursday
    // A zone east of UTC is ahead of it, so its offset is subtracted: 09:49:37 GMT+0100 and
    // 08:49:37 GMT on 1994-11-06 both give 784111777.
    return days * 86400 + std::int64_t{f.hour} * 3600 + std::int64_t{f.minute} * 60 + f.second - f.offset;
}

}  // namespace

std::optional<std::int64_t> parseHttpDate(std::string_view text) {
    return parseDate(text, Zones::GmtOnly);
}

// Takes whatever parseHttpDate() takes, and also UTC, numeric zones and a zone after the year of
// the asctime form.
std::optional<std::int64_t> parseHttpDateAnyZone(std::string_view text) {
    return parseDate(text, Zones::Any);
}

}  // namespace platform
