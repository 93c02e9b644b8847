/*
 * Feeds date texts to the HTTP date parsers and compares the results with seconds since 1970 in
 * UTC, or with no value where a text must be refused. The strict parser accepts the three forms of
 * the HTTP standard in GMT, and the looser one accepts other zones as well. The clock is faked
 * before each test because a two-digit year can only be resolved against a current year.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/HttpDate.h"

namespace platform {
namespace {

struct DateCase {
    const char* text;
    // Optional because no number is free to mean failure: -1 is the valid result for one second
    // before 1970.
    std::optional<std::int64_t> expected;
};

class HttpDateTest : public ::testing::Test {
protected:
    // Two-digit years are read against the clock's year: 2026 here.
    void SetUp() override { Clock::setFake(1797520344); }
};

TEST_F(HttpDateTest, ReadsTheThreeFormsAndRefusesTheRest) {
    // The day name is checked against the date after the century is chosen: 6 November is a Friday
    // in 2076 and a Sunday in 1977, which fits the two cases on either side of the 50-year limit.
    // Year 94 would be 2094, 68 years on, so it becomes 1994.
    const DateCase cases[] = {
        // IMF-fixdate
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Thu, 17 Dec 2026 15:12:24 GMT", 1797520344},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Wed, 31 Dec 1969 23:59:59 GMT", -1},
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199},
        {"Sat, 31 Dec 2016 23:59:60 GMT", 1483228800},  // a leap second runs into the next minute
        {"  sun, 06 nov 1994 08:49:37 gmt  ", 784111777},
        // obsolete RFC 850, two-digit year within 50 years of 2026
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Friday, 06-Nov-76 08:49:37 GMT", 3371878177},  // 2076 is exactly 50 years on
        {"Sunday, 06-Nov-77 08:49:37 GMT", 247654177},   // 2077 is more: 1977
        // obsolete asctime
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Sun Nov 6 08:49:37 1994", 784111777},
        // refused
        {"", std::nullopt},
        {"null", std::nullopt},
        {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // wrong day name
        {"Sun, 06 Nov 1994 08:49:37 +0000", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT extra", std::nullopt},
        {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
        {"Fri, 29 Feb 2023 00:00:00 GMT", std::nullopt},
        {"Sun, 31 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:60:00 GMT", std::nullopt},
        {"Sun, 06 Nov 94 08:49:37 GMT", std::nullopt},
        {"Sun, 06-Nov-94 08:49:37 GMT", std::nullopt},  // RFC 850 wants the full day name
        {"Sunday, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun Nov  6 08:49:37 94", std::nullopt},
        {"1994-11-06T08:49:37Z", std::nullopt},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(parseHttpDate(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(HttpDateTest, AnyZoneReadsWhatTheStrictFormRefuses) {
    // The four texts name the same instant: 09:49:37 at +01:00 loses an hour and 03:49:37 at -0500
    // gains five, which both give 08:49:37 UTC. The offset may be written with or without a colon.
    for (const char* text : {"Sun, 06 Nov 1994 08:49:37 +0000", "Sun, 06 Nov 1994 08:49:37 UTC",
                             "Sun, 06 Nov 1994 09:49:37 +01:00", "Sun Nov  6 03:49:37 1994 -0500"}) {
        EXPECT_EQ(parseHttpDate(text), std::nullopt) << text;
        EXPECT_EQ(parseHttpDateAnyZone(text), 784111777) << text;
    }
    EXPECT_EQ(parseHttpDateAnyZone("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
}

}  // namespace
}  // namespace platform
