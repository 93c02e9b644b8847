#pragma once
#include "core/BaseAI.h"

// A team-mate of the user's side defending against a clearance. A stand-in until the defence AI is built:
// he watches the ball and recovers once the clearance or the opponent's dribble is over, or the kick is
// decided.
class DefendKickBallOutAI : public BaseAI {
public:
    void init() override;
    void update() override;
};
