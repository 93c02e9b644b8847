#pragma once
#include "kick/HandleEndOfKick.h"

// The end of a tutorial kick: a goal goes on to the next scripted level, the last one finishes the
// tutorial; every miss is rewound for another try.
class HandleEndOfTutoKick : public HandleEndOfKick {
public:
    static constexpr int LAST_LEVEL = 102;
    static constexpr float BACK_TO_START_DELAY = 1.0f;  // seconds from the closed alert to the router

    static HandleEndOfTutoKick* create();

    void onWin();
    void onLose();

    void start() override;

private:
    void finishTuto();
};
