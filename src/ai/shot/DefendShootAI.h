#pragma once
#include "core/BaseAI.h"

// The shot defender. A stand-in until the defence AI is built: he stands (in the defending pose when he
// moves slowly) facing the ball; the ball striking his body makes him react as a struck opponent
// (EnemeyHitBallAI); a second after the shot, or once the kick is decided, he recovers.
class DefendShootAI : public BaseAI {
public:
    static constexpr float STAND_SPD = 0.8f;   // m/s
    static constexpr float STAND_IN_HOLD = 1;  // seconds after the shot

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void update() override;

private:
    void onHitBall();
};
