#pragma once
#include "kick/HandleEndOfKick.h"

// The end of the first-run kick: a goal marks the first run done and returns to the router, a miss is
// rewound.
class HandleEndOfFirstKick : public HandleEndOfKick {
public:
    static HandleEndOfFirstKick* create();

    float reloadTimeForWin = 5.5f;
    float reloadTimeForLose = 2.0f;

    void onWin();
    void onLose();

    void start() override;
};
