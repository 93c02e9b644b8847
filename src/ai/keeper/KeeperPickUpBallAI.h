#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a failed shot: he runs to the slow ball and picks it up (the catch takes over at the touch).
class KeeperPickUpBallAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override;

private:
    void onHitBall(TouchPoint touchPoint);
};
