#pragma once
#include "core/BaseAI.h"

// An opponent struck by a ball he does not take: a stagger, a fall, a deflecting touch or nothing, by the
// ball's height, speed and angle; then a recovery or watching the ball.
class EnemeyHitBallAI : public BaseAI {
public:
    void init() override;
    void update() override;
    void onDone();
    void watchBll();
};

// Which reaction a struck opponent has, from the ball's band, height and speed and where it came from.
enum class HitReaction { STAGGER_STATE, STAGGER_TRIGGER, WATCH, JJ, ANIMATION, NOTHING };
struct HitFacts {
    bool highBand = false;  // TOP or HIGH
    float ballSpd = 0;      // m/s along the ground
    float ballY = 0;        // m
    float fromAngle = 0;    // degrees between his facing and the way to the ball
    float pathAngle = 0;    // degrees between his facing and the ball's path
    bool running = false;   // faster than half his top speed
};
HitReaction hitReaction(const HitFacts& f);
// The animation of a ANIMATION reaction, empty when none applies; side > 0: the ball moves to his right.
const char* hitAnimation(float ballY, float ballSpd, float side);
