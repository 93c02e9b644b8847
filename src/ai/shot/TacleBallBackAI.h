#pragma once
#include "core/BaseAI.h"

// A tackle of a ball crossing behind the player. A stand-in until the defence AI is built: the body turns
// kinematic on its limb colliders, plays "TacleBall_Back_R" or "TacleBall_Back_L" by the side the ball
// passes, and recovers when it ends.
class TacleBallBackAI : public BaseAI {
public:
    void init() override;
};
