#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kick/HandleEndOfKick.h"

// The end of a kick of a career match (league and cup fixtures, events, free-kick challenges): books the
// goal, offers a revive after a miss, then the kick's end screen, whose continue plays the next chance or
// ends the match. Kept across the kick scene's reloads, so an instant replay returns to its end screen;
// any other scene (the kick's close button, the hub) ends it, so it never books a stale match.
class HandleEndOfLeagueKick : public HandleEndOfKick {
public:
    static constexpr float END_VIEW_DELAY = 0.1f;  // seconds after a goal
    static constexpr float REVIVE_DELAY = 1.0f;    // seconds after a miss

    static HandleEndOfLeagueKick* create();
    // The newest handler; null once it is gone.
    static HandleEndOfLeagueKick* instance() { return _instance.get(); }

    virtual void onChooseRevive();
    virtual void onContinue();

    void showReviveCDView();
    void showKickEndView(bool directlyShow);
    void onMatchEnd();
    void onNextKick();
    void onReplay();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bookGoal();

    static inline engine::Ref<HandleEndOfLeagueKick> _instance;
    engine::Event<const std::string&>::Token _sceneLoaded = 0;
};
