#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A team-mate's automatic first-time strike at a ball arriving within a fraction of a second: automatic
// shot data, the animation at once and the strike when the ball arrives, without the player's input.
class UrgentShootAI : public BaseAI {
public:
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};  // where the ball meets him
    float time = 0;                               // seconds until then
    float missDis = 1.3f;  // the largest flat distance from the body at which he still strikes
    std::string _shootAniName;

    void init() override;
    void update() override { checkPaused(); }

    virtual void onBallArrive();
    virtual bool checkCanTouchBall();
    virtual void setShootAniName();

protected:
    engine::Routine waitBallToCome(float seconds);
    void onDone();
    // Plays the animation and chains it into "Stand", where the state ends.
    void playAni();
    // Strikes when the chosen boot (or the head) is within a metre of the ball.
    void strike();
};
