#pragma once
#include "core/BaseAI.h"

// The player brakes, settles into the defending stance facing the ball and, after a short still moment,
// goes back to his default state. An opponent whose body the ball touches meanwhile controls it or lets it
// rebound.
class WatchBallAI : public BaseAI {
public:
    float time = 0.35f;  // seconds standing still before the hand-over; 0 or less: never
    float _startTime = 0;
    bool noDefendStand = false;
    bool _hitted = false;

    void init() override;
    void onReplace() override;
    void update() override;
    bool needAvoidOverlap() const override { return true; }

private:
    bool checkNeedChaseBallNow();
    void onHitBallCollider();
};
