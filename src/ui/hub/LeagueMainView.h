#pragma once
#include "ui/StandInView.h"
#include "ui/hub/HubStartQueue.h"

// The career hub, root of "LeagueScene". It wakes before the hub's other components start and makes sure a
// career is current before any of them reads it: the remembered slot's, a new one from the choices just
// made, or, when neither can be had, none, with the player sent back to the router or the slot screen.
// When it starts it runs the start-up pop-up queue.
class LeagueMainView : public StandInView {
public:
    // Hub starts since the game was launched.
    static inline int startNum = 0;

    // Where waking sends the player instead of the hub; null when the hub stays.
    const char* leavingFor() const { return _leavingFor; }

    // Runs the start-up pop-ups once: the first that applies, with the transfer hint beside it.
    void checkNeedShowOtherView(bool showFadeEffect, bool noFadeDelay);
    // The next fixture's match, through the screens' way into a kick.
    void nextMatch();

    void awake() override;
    void start() override;

protected:
    void readKeys() override;

private:
    bool wakeCareer();
    void leaveFor(const char* scene);
    void show();

    const char* _leavingFor = nullptr;
};
