#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// The opening state of every opponent in a one-on-one kick: he sprints back towards his own goal level
// with the attacker, engages a dribbler, intercepts a scripted ball, is jostled by the attacker, and runs
// on a moment after the first shot before he recovers.
class EnemeyRunForwardAI : public BaseAI {
public:
    float spd = 0;     // m/s, drawn at init
    float offset = 1;  // m ahead of the ball (in z) where he stops running; scaled by a draw at init
    float _startTime = 0;
    bool _running = false;
    bool _keepRunning = false;

    void init() override;
    void start() override;
    void update() override;

    virtual engine::Routine keepRunningForAWhile();
    virtual bool needUrgentAcceptBallForFakeMovingBall();

    bool checkCanBePushAway();

private:
    // Ahead of the ball: he only closes in when he is the last man, else he watches.
    void aheadOfBall();
    // Level with or behind it: engage the dribbler, or run.
    void behindBall();
};
