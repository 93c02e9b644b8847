#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The analytics service's stand-in: every event is one JSON line appended to "analytics.log" in the
// data folder, {"time":<utc seconds>,"event":"<name>","param1":<int, true/false or null>}. Sending never
// fails the game: a line that cannot be written is dropped (logged once).
class Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.log";
    using Value = std::variant<std::monostate, int, bool>;

    static void send(std::string_view event, const Value& param1);
    // The JSON line of one event, without its line break.
    static std::string line(double utcSeconds, std::string_view event, const Value& param1);
};

}  // namespace platform
