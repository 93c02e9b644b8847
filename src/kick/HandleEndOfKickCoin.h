#pragma once
#include "kick/HandleEndOfKick.h"

// The end of a coin-kick kick: every kick but a goal through the bull's-eye uses a chance; after five the
// run ends.
class HandleEndOfKickCoin : public HandleEndOfKick {
public:
    static HandleEndOfKickCoin* create();

    void onWin();
    void onLose();
    void handle();

    void start() override;

private:
    engine::Routine afterOneFrame();
};
