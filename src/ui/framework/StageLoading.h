#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The loading screen: over a scene load (which ends it) or while the game waits for an ad or the server
// time (the caller removes it when the answer comes).
class StageLoading : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/StageLoading";
    static constexpr const char* LEAGUE_BG = "league";
    static constexpr const char* BG = "bg";

    engine::Ref<engine::Text> txt;
    bool showBg = true;
    // Empty keeps the layout's own text.
    std::string msg;
    // Without showBg: no plain background either, only the message over the screen below.
    bool disableBg = false;

    static StageLoading* instance() { return _instance.get(); }
    static StageLoading* create(std::string_view msg, bool showBg);
    static void remove();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline engine::Ref<StageLoading> _instance;
};

// The loading screen with a progress bar, while the first run's replays are made ready.
class StageLoading2 : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/StageLoading2";
    static constexpr const char* LEAGUE_BG = "league";
    static constexpr const char* BG = "bg";

    engine::Ref<engine::Text> txt;
    bool showBg = true;
    std::string msg;

    static StageLoading2* instance() { return _instance.get(); }
    static StageLoading2* create(std::string_view msg, bool showBg);
    static void remove();
    // The work is done: the bar stops creeping and shows full.
    void setLoadindDone();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline engine::Ref<StageLoading2> _instance;
};
