#pragma once
#include "core/BaseAI.h"
#include "core/KickEnums.h"

class BallTrigger;

// A team-mate's run into space in a one-on-one pass kick: he sprints forward while the striker prepares
// the pass, stops 3 m beyond the deepest opponent, and once the pass is played runs to meet the ball
// where its path crosses his line; on the way he may shoot first time or take an urgent touch, and on
// contact shoot near goal, sprint on with the ball or receive it.
class FriendRunForwardAI : public BaseAI {
public:
    static constexpr float SPRINT = 0.95f;       // of his top speed
    static constexpr float PAST_LAST_MAN = 3;    // m beyond the deepest opponent
    static constexpr float PASS_IGNORED = 0.3f;  // s after the pass

    float totalDis = 0;  // m of run-up behind where he was placed
    float t = 1;         // s of full-speed running the run-up lasts
    bool _hitTrigger = false;
    float watchBallTime = 0;

    void init() override { BaseAI::init(); }
    void start() override;
    void update() override;
    void lateUpdate() override;

    virtual bool needUrgentAcceptBall();
    virtual bool checkNeedUrgentShoot();
    virtual void onAccepttedBall();
    virtual void onHitBallTrigger(BallTrigger& p, TouchPoint touchPoint);
    virtual bool checkCanDirectLowShoot();

    void runFoward();
    bool checkNeedStopRunForward() const;
    void runToBall();
    void setAIBack();
    bool needUrgentAcceptBall2();
    float getMaxEnemeyZ() const;
    bool checkCanDirectNearShoot();
    bool isFaceDoor() const;

    // Where the ball's path along the ground reaches the line of the player's x: the zero vector when it
    // never does.
    engine::Vector3 crossingPoint() const;

private:
    void stopAndRestore(float spd);
    bool friendInBallPath() const;
    engine::Vector3 p1() const;
    engine::Vector3 p3() const;
    engine::Vector3 ballVel() const;
    float topSpd() const;
};
