#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// The penalty keeper: on his line's middle 1.5 m out, he waits for the player's tap on the ball, then
// guesses a side and dives at once, or falls back to the home state with a slower reaction. On the first
// league penalty of a career he always dives away from the shot.
class KeeperPenaltyAI : public BaseKeeperAI {
public:
    bool isFirstPenalty = false;

    void init() override;
    void start() override;
    void update() override;
};
