#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// UTC seconds since 1970 of an HTTP date: the IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT", or the
// obsolete "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994". Nullopt for anything
// else, including a day name that does not match the date. A two-digit year more than 50 years
// ahead of the clock's year is taken from the century before.
std::optional<std::int64_t> parseHttpDate(std::string_view text);

// The same three forms with any zone a server may write: "GMT", "UTC", a numeric zone ("+0100",
// "-05:00") or either name followed by one ("GMT+0100"). asctime may also carry a zone after its year;
// without one it is UTC. The day name must match the date as written in its zone.
std::optional<std::int64_t> parseHttpDateAnyZone(std::string_view text);

}  // namespace platform
