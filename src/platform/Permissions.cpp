#include "platform/Permissions.h"

namespace platform {

bool Permissions::isGranted(std::string_view) {
    return true;
}

void Permissions::request(std::string_view permission, Callback done) {
    pending_.emplace_back(std::string(permission), std::move(done));
}

void Permissions::poll() {
    if (pending_.empty()) return;
    std::vector<std::pair<std::string, Callback>> now;
    now.swap(pending_);
    for (auto& [permission, done] : now) {
        const std::vector<Answer> answer{
            {permission, isGranted(permission) ? State::Granted : State::Denied}};
        if (done) done(answer);
    }
}

}  // namespace platform
