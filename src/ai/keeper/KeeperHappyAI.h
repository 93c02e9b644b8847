#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a failed shot: he comes to rest and celebrates, turning to the pitch when he faced his goal.
class KeeperHappyAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override;

private:
    engine::Routine settle();

    bool _turning = false;
};
