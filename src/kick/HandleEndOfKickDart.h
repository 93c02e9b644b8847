#pragma once
#include "kick/HandleEndOfKick.h"

// The end of a dart-kick kick: a goal counts, every kick uses a chance; after ten the run ends.
class HandleEndOfKickDart : public HandleEndOfKick {
public:
    static HandleEndOfKickDart* create();

    void onWin();
    void onLose();
    void handle();

    void start() override;
};
