#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A local stand-in for one ad network. What the "network" does is read from the settings store when it
// is asked, so a player or a test can set it:
//   "ads.<network>.<kind>.fill"     1 (default): a load succeeds; 0: it fails
//   "ads.<network>.<kind>.outcome"  how a shown ad ends: "reward" (default; a rewarded video watched to
//                                   the end, an interstitial closed), "skip" (closed early), "fail" (it
//                                   could not be shown) or "none" (the network never answers)
// with <kind> "interstitial" or "rewarded". Nothing is answered inside a call: loads and shows complete
// in the next poll(), which the owner runs once a frame.
class AdNetwork {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Result { Loaded, LoadFailed, Rewarded, Closed, ShowFailed };
    using Listener = std::function<void(Kind, Result)>;

    explicit AdNetwork(std::string name);

    const std::string& name() const { return name_; }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Starts loading one ad of that kind; nothing when one is loaded or loading.
    void load(Kind kind);
    bool isLoaded(Kind kind) const { return state(kind).loaded; }
    bool isLoading(Kind kind) const { return state(kind).loading; }
    // Shows the loaded ad (which is used up); false, and nothing later, when none is loaded.
    bool show(Kind kind);
    // Delivers what completed since the last poll, in order.
    void poll();

    static std::string settingKey(std::string_view network, Kind kind, std::string_view what);

private:
    struct State {
        bool loaded = false;
        bool loading = false;
    };
    State& state(Kind kind) { return states_[kind == Kind::Rewarded ? 1 : 0]; }
    const State& state(Kind kind) const { return states_[kind == Kind::Rewarded ? 1 : 0]; }
    bool fills(Kind kind) const;
    std::string outcome(Kind kind) const;

    std::string name_;
    std::array<State, 2> states_;
    std::vector<std::pair<Kind, Result>> due_;
    Listener listener_;
};

}  // namespace platform
