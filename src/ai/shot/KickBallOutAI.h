#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// An opponent's clearance: a free direction away from the goal, the clearance animation, and at its
// contact the ball launched hard and high. A clearance makes the kick about to be lost at once and lost
// 1.2 s later.
class KickBallOutAI : public BaseAI {
public:
    engine::Vector3 kickDir{0.0f, 0.0f, -1.0f};
    bool isRunning = false;  // he arrives running
    bool _missedBall = false;
    std::string _shootAniName;
    engine::Vector3 startForward{0.0f, 0.0f, 1.0f};

    void init() override;
    void update() override { checkPaused(); }
    bool needAvoidOverlap() const override { return true; }

    virtual bool canTouchBall();
    virtual float getSafeDis() { return 1.5f; }
    virtual engine::Vector3 getBallPos();
    virtual bool isBackShoot() { return false; }

    void setKickDir();
    void initForward();
    float getShootTime() const;
    void setShootAniName();
    bool isSideShoot() const;
    // The kick is lost 1.2 s after a clearance unless it was decided meanwhile.
    static void setGameLose();

protected:
    engine::Routine playAni();
    engine::Routine onShootAniDone();
    // The base contact test within safeDis.
    bool canTouchBallWithin(float safeDis) const;
};
