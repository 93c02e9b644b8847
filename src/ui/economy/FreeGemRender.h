#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Two free gems for a rewarded video, once every fifteen league matches.
class FreeGemRender : public engine::Component {
public:
    static constexpr const char* AD_BTN = "adBtn";
    static constexpr int FREE_GEMS = 2;
    static constexpr int ROUNDS_BETWEEN = 14;  // league matches after the last free gems
    bool _destroyed = false;

    // 0 means never taken.
    static bool available(int gemAdRound, int playedLeagueMatches);
    void refreshView();
    void onAD();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _gemToken = 0;
};
