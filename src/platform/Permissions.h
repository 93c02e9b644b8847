#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The system's runtime permissions. A desktop holds every one; the setting "permission.<name>" can make
// one "ask" (not held, and a request grants it) or "denied" (not held, and a request is refused). A
// request is answered in the next poll(), as a phone answers after its dialog.
class Permissions {
public:
    enum class State { Granted, Denied };
    struct Answer {
        std::string permission;
        State state;
    };
    using Callback = std::function<void(const std::vector<Answer>&)>;

    static bool isGranted(std::string_view permission);
    static std::string settingKey(std::string_view permission) {
        return "permission." + std::string(permission);
    }
    void request(std::string_view permission, Callback done);
    void poll();

private:
    std::vector<std::pair<std::string, Callback>> pending_;
};

}  // namespace platform
