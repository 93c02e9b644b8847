/*
 * Answers permission questions from the settings store and queues requests until poll() settles
 * them.
 */
#include "platform/Permissions.h"

#include "platform/SettingsStore.h"

namespace platform {

bool Permissions::isGranted(std::string_view permission) {
    return SettingsStore::shared().getString(settingKey(permission), "granted") == "granted";
}

void Permissions::request(std::string_view permission, Callback done) {
    pending_.emplace_back(std::string(permission), std::move(done));
}

void Permissions::poll() {
    if (pending_.empty()) return;
    std::vector<std::pair<std::string, Callback>> now;
    // Takes the whole queue first, so a request made inside a callback waits for the next poll()
    // and cannot disturb this loop.
    now.swap(pending_);
    for (auto& [permission, done] : now) {
        SettingsStore& store = SettingsStore::shared();
        const bool refused = store.getString(settingKey(permission), "granted") == "denied";
        // Stored before the callback runs, so isGranted() there can already see it.
        if (!refused) store.setString(settingKey(permission), "granted");  // the player said yes
        const std::vector<Answer> answer{{permission, refused ? State::Denied : State::Granted}};
        if (done) done(answer);
    }
}

}  // namespace platform
