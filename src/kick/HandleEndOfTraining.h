#pragma once
#include "kick/HandleEndOfKick.h"

// The end of a training kick: a goal counts; a miss may be rewound once per chance with the better-
// training talent, or for an ad on the higher levels; after three chances the run is booked.
class HandleEndOfTraining : public HandleEndOfKick {
public:
    static constexpr int AD_REVIVE_FROM_LEVEL = 11;

    static HandleEndOfTraining* create();

    void onWin();
    void onLose();
    void handle();

    void start() override;

private:
    void rewindAndGo();
    void miss();
};
