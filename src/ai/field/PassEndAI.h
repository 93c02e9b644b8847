#pragma once
#include "core/BaseAI.h"

// Every player after a pass kick has ended: a team-mate stands frozen and looks at the ball, an opponent
// stands in his defending pose while the ball is near.
class PassEndAI : public BaseAI {
public:
    static constexpr float MOVING_SPD = 0.5f;  // m/s
    static constexpr float DEFEND_DIS = 3;     // m

    void init() override;
    void update() override;
};
