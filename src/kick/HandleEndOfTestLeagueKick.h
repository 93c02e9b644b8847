#pragma once
#include "kick/HandleEndOfKick.h"

// The end of a kick in a mode without its own handler (the test league): the instant replay is offered,
// then a goal plays a new kick and a miss is rewound, endlessly.
class HandleEndOfTestLeagueKick : public HandleEndOfKick {
public:
    static HandleEndOfTestLeagueKick* create();

    float reloadTimeForWin = 5.5f;
    float reloadTimeForLose = 2.0f;

    void onWin();
    void onLose();

    void start() override;
};
