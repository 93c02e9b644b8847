#pragma once
#include <string_view>

// The game's analytics: each event is a name and at most one value, "param1". Sending is fire and
// forget; the platform's service (a JSON-lines log on the desktop) ignores its own failures.
class AM {
public:
    static AM& instance();

    void logEvent(std::string_view category);  // param1 is null
    void logEvent(std::string_view category, int v);
    void logEvent(std::string_view category, bool v);

private:
    AM() = default;
};
