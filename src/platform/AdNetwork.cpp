/*
 * Imitates an ad network with a queue of results. load() and show() settle the result at once from
 * the settings but only append it to due_; poll() later applies it to the per-kind state and
 * passes it to the listener. A shown ad is used up at once, while a loaded one becomes available
 * only in poll().
 */
#include "platform/AdNetwork.h"

#include "engine/core/Log.h"
#include "platform/SettingsStore.h"

namespace platform {
namespace {

const char* kindName(AdNetwork::Kind kind) {
    return kind == AdNetwork::Kind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

AdNetwork::AdNetwork(std::string name) : name_(std::move(name)) {}

std::string AdNetwork::settingKey(std::string_view network, Kind kind, std::string_view what) {
    return "ads." + std::string(network) + "." + kindName(kind) + "." + std::string(what);
}

bool AdNetwork::fills(Kind kind) const {
    return SettingsStore::shared().getInt(settingKey(name_, kind, "fill"), 1) == 1;
}

std::string AdNetwork::outcome(Kind kind) const {
    return SettingsStore::shared().getString(settingKey(name_, kind, "outcome"), "reward");
}

void AdNetwork::load(Kind kind) {
    State& s = state(kind);
    if (s.loaded || s.loading) return;
    s.loading = true;
    due_.emplace_back(kind, fills(kind) ? Result::Loaded : Result::LoadFailed);
}

bool AdNetwork::show(Kind kind) {
    State& s = state(kind);
    if (!s.loaded) return false;
    s.loaded = false;
    const std::string end = outcome(kind);
    engine::Log::debug("ads: " + name_ + " shows a " + kindName(kind) + " ad (" + end + ")");
    if (end == "fail") {
        due_.emplace_back(kind, Result::ShowFailed);
    } else if (end != "none") {
        // A watched rewarded video queues two results, the reward before the close, and listeners
        // may rely on that order. An interstitial, or any other outcome text such as "skip", gives
        // Closed alone.
        if (end == "reward" && kind == Kind::Rewarded) due_.emplace_back(kind, Result::Rewarded);
        due_.emplace_back(kind, Result::Closed);
    }
    return true;
}

void AdNetwork::poll() {
    if (due_.empty()) return;
    std::vector<std::pair<Kind, Result>> now;
    // The listener may call load() or show(), which append to due_. Swapping first keeps this
    // loop's vector unchanged and leaves the new results for the next poll.
    now.swap(due_);
    for (auto [kind, result] : now) {
        State& s = state(kind);
        if (result == Result::Loaded || result == Result::LoadFailed) {
            s.loading = false;
            s.loaded = result == Result::Loaded;
        }
        if (listener_) listener_(kind, result);
    }
}

}  // namespace platform
