#pragma once
#include "engine/core/Component.h"
#include "ui/framework/SlideDirection.h"

// The base of every page of the hub: its slide effect (on the same object) brings it in and takes it out.
class MainBaseView : public engine::Component {
public:
    virtual void onStartEnter(SlideDirection d);
    // The page is deactivated when the slide ends.
    virtual void onStartExit(SlideDirection d);
};

// The challenge page: events, free-kick challenges, the mini-games. Leaving it ends the challenge mode, so
// the next return to the hub opens on the next match.
class ChallengeView : public MainBaseView {
public:
    static constexpr const char* EVENTS_BTN = "events/eventsBtn";

    void onEventMatchs();
    void awake() override;
    void onStartExit(SlideDirection d) override;
};

// No behaviour: it only polls the pointer.
class ClickCreateView : public engine::Component {};
