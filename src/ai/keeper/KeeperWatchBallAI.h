#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After parrying a ball behind him: he comes to a stop, watches the ball a moment, then goes home.
class KeeperWatchBallAI : public BaseKeeperAI {
public:
    float time = 0.35f;  // s standing still before going home; 0 or less: never

    void init() override;
    void update() override;
    void onReplace() override;
    bool needAvoidOverlap() const override { return true; }

private:
    float _startTime = 0;
};
