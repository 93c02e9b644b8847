#pragma once
#include "engine/core/Component.h"
#include "ui/hub/HubStartQueue.h"

// The career hub, root of "LeagueScene". It wakes before the hub's other components start and makes sure a
// career is current before any of them reads it: the remembered slot's, a new one from the choices just
// made, or, when neither can be had, none, with the player sent back to the router or the slot screen (and
// the hub's pages never started). When it starts it runs the start-up pop-up queue.
class LeagueMainView : public engine::Component {
public:
    static constexpr float MASK_DELAY = 0.1f;
    static constexpr float MASK_DELAY_SLOW = 0.5f;
    static constexpr int FREE_GEMS = 5;

    // Hub starts since the game was launched.
    static inline int startNum = 0;

    // Where waking sends the player instead of the hub; null when the hub stays.
    const char* leavingFor() const { return _leavingFor; }

    // Runs the start-up pop-ups once: the first that applies, with the transfer hint beside it.
    void checkNeedShowOtherView(bool showFadeEffect, bool noFadeDelay);

    void awake() override;
    void start() override;

private:
    bool wakeCareer();
    void leaveFor(const char* scene);
    void act(HubStartStep step, bool noFadeDelay);
    // A season-end result screen hides the hub until it continues.
    void hideForResult();
    // The hub shows again, logged, when the season-end screen it hid for could not be made.
    void showUnlessOpened(bool opened, const char* screen);
    void continueQueue();

    const char* _leavingFor = nullptr;
};
