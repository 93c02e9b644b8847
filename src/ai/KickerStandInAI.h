#pragma once
#include "ai/StandStillAI.h"
#include "core/KickEnums.h"
#include "engine/core/Transform.h"

// Puts the kicker that far behind the ball, on the line from the goal through it.
void placeBehindBall(engine::Transform& kicker, float behind);

// A stand-in of the kicker's first states, which place him themselves: he stands a little behind the
// ball on the line from the goal through it, and the session learns how he comes to his shot.
class KickerStandInAI : public StandStillAI {
public:
    void init() override;

protected:
    KickerStandInAI(ShootType kind, float behind) : _kind(kind), _behind(behind) {}

private:
    ShootType _kind;
    float _behind;  // metres
};
