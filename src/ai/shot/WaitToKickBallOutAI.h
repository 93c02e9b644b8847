#pragma once
#include "ai/shot/KickBallOutAI.h"

// An opponent waits for a ball still coming to him and clears it, with a miss chance by the difficulty.
class WaitToKickBallOutAI : public KickBallOutAI {
public:
    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};  // where the ball is met
    float time = 0;                            // seconds until then

    void init() override;
    bool needAvoidOverlap() const override { return true; }
    bool canTouchBall() override;
    float getSafeDis() override { return 1; }

private:
    engine::Routine waitBallCome();
};
