#pragma once
#include "core/BaseAI.h"

// An opponent's recovery run towards his goal in the one-on-one pass scene, until it has no more point:
// then his default state when he faces the ball, else a recovery.
class EnemeyRunForwardFor1v1PassAI : public BaseAI {
public:
    float _startTime = 0;  // the state clock at init
    bool _hitBall = false;

    void init() override;
    void start() override;
    void update() override;

    // Steers the run, then tells whether it is over.
    bool checkIsEnd();

private:
    void onHitBallCollider();
};
