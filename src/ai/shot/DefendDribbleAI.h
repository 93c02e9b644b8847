#pragma once
#include "ai/shot/DefenceRules.h"
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// An opponent while the user's side dribbles: the one nearest the ball chases and jockeys the carrier,
// one in his path walks back before him, the next closes in, the last gets goal-side, and within reach
// each commits to a challenge animation. When the dribble ends he defends the shot, watches or runs on.
class DefendDribbleAI : public BaseAI {
public:
    bool _shooted = false;
    float reactTime = 0.5f;
    float _startTime = 0;
    engine::Vector3 _lastVel{0.0f, 0.0f, 0.0f};
    float goBackDis = 7;
    bool _walkBack = false;
    float _currentP = 0;
    bool _needWatchBall = false;

    void start() override;
    void init() override;
    void onReplace() override;
    void update() override;
    void lateUpdate() override;
    bool needAvoidOverlap() const override { return true; }

private:
    DribbleDefenceFacts facts() const;
    bool oneOnOneBeforeShot() const;
    // Each returns true when it acted for this frame.
    bool checkReactWhenPlayShootingAni();
    bool checkDribbleEnd();
    bool checkNeedTacleDribbleToShoot(const DribbleDefenceFacts& f);
    bool checkNeedTacle(const DribbleDefenceFacts& f);
    bool checkWasPoorGuy(const DribbleDefenceFacts& f);
    bool checkNeedChaseBallFor1v1(const DribbleDefenceFacts& f);
    bool checkNeedAvoidCollideDribbler(const DribbleDefenceFacts& f);
    bool checkNeedChaseBall(const DribbleDefenceFacts& f);
    bool checkNeedWatchBall();
    void goBack(const DribbleDefenceFacts& f);
    void chaseWhenDribble(const DribbleDefenceFacts& f);
    void move(const DefenceRules::Move& m);
    void challenge(const Challenge& c);
    void scaleVelocity(float k);
};

// Installs the challenge animation, turned first when it says so, with its stagger.
void playChallenge(BaseAI& state, const Challenge& c);
