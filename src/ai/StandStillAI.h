#pragma once
#include "core/BaseAI.h"

// What an AI state does until its own behaviour is built: the player stops where he is and watches
// the ball. The states built on it keep their names, the fields their installers set and what other
// rules read of them.
// The player stops where he is and looks at the ball.
void standStillAndWatchBall(BaseAI& state);

class StandStillAI : public BaseAI {
public:
    void init() override { standStillAndWatchBall(*this); }
};
