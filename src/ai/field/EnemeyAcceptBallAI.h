#pragma once
#include "ai/field/AcceptBallAI.h"

// An opponent bringing the ball under control: he may fail to hold a fast ball, blocks a crossing ball
// with a tackle, never controls one over his head, and clears the ball once he has it.
class EnemeyAcceptBallAI : public AcceptBallAI {
public:
    static constexpr float FAST_BALL = 10;     // m/s
    static constexpr float HIGH_DEFLECT = 12;  // m/s
    static constexpr float HOLD_NEAR = 0.6f;   // m

    void init() override;

    bool canGetOverBall() const override;
    void checkCanHoldBall() override;
    void playAcceptAni() override;
    bool needFinishAcceptNow() const override;
    engine::Routine checkOnLoseBall() override;
    bool canAcceptOverBall() const override { return false; }
    void onMissOverBall() override;
    void onAcceptBallComplete() override;

private:
    // The ball passes across him: within 30 degrees of square to the line to him.
    bool isCrossing() const;
    engine::Routine stagger();
};
