#pragma once
#include "ai/field/FriendPlayerAI.h"

// The team-mate's default state in a pass kick: no first-time shot and no header, a chase only near the
// ball, and a team-mate other than the striker who takes the ball wins the kick.
class FriendPlayerPassAI : public FriendPlayerAI {
public:
    static constexpr float CHASE_DIS = 5;  // m

    bool checkNeedChaseBall() override;
    bool checkCanVollyShoot() override { return false; }
    bool checkNeedJump() override { return false; }
    bool checkNeedUrgentShoot() override { return false; }
    void onAccepttedBall() override;
};
