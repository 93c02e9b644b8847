#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The opponent's clearance. A stand-in until the defence AI is built: the player stops and kicks the ball
// back up the pitch (away from the goal, within 30 degrees), which loses the kick unless it is already
// won; once the kick animation ends he recovers.
class KickBallOutAI : public BaseAI {
public:
    static constexpr const char* KICK_ANI = "KickOutStright_R";
    static constexpr float KICK_SPD = 14;  // m/s along the ground
    static constexpr float KICK_UP = 6;    // m/s

    bool needAvoidOverlap() const override { return true; }
    void init() override;

protected:
    // The ball away; nothing when it is not within reach.
    void kickOut();
};
