#pragma once
#include <functional>

#include "career/K4RAgainstVO.h"
#include "ui/StandInView.h"

// The career hub of "LeagueScene". Its object wakes before the hub's other components start: with no
// remembered career it either sends the player back to the router or creates the new career from the
// choices made, else it reads the remembered career from its file. A stand-in: the pages, the tab bar and
// the start-up pop-up queue come with the interface; Return starts the next fixture through onNextMatch.
class LeagueMainView : public StandInView {
public:
    // Hub starts since the game was launched.
    static inline int startNum = 0;

    // Starts the match; the scene gives it the match-start command.
    std::function<void(K4RAgainstVO)> onNextMatch;

    void nextMatch();

    void awake() override;
    void start() override;

protected:
    void readKeys() override;

private:
    void show();

    bool _leaving = false;
};
