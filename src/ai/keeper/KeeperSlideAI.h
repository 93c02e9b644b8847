#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a goal, running back at the net: he slides after the ball into it.
class KeeperSlideAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override;

private:
    float _t0 = 0;
    bool _started = false;
    bool _ended = false;
};
