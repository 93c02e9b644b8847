#pragma once
#include "ai/shot/KickBallOutAI.h"

// Waits where the ball will arrive and clears it. A stand-in until the defence AI is built: after time
// seconds the stand-in clearance kicks the ball away when it is in reach, else the player recovers.
class WaitToKickBallOutAI : public KickBallOutAI {
public:
    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};
    float time = 0;  // seconds

    void init() override;

private:
    engine::Routine waitForBall();
};
