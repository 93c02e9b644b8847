#pragma once
#include "ai/shot/ShotDefenceRules.h"
#include "core/BaseAI.h"
#include "engine/physics/RaycastHit.h"

// An opponent near the ball when the user's side is about to shoot or has just shot: he stands square,
// throws himself into the shot's path, evades a hard ball at him, challenges the shooter as he strikes,
// takes a loose ball first time; a ball that hits him he controls or it rebounds. Its windows are timed
// from the last shot, two of them by the difficulty.
class DefendShootAI : public BaseAI {
public:
    engine::Vector3 initForward{0.0f, 0.0f, 1.0f};
    float delay = 1;  // seconds after the shot when a settled ball ends the state
    bool _hitted = false;
    engine::RaycastHit hitInfo;

    void init() override;
    void onReplace() override;
    void onResume() override;
    void update() override;
    void lateUpdate() override;
    bool needAvoidOverlap() const override { return true; }

    virtual bool needUrgentAcceptBall();

private:
    ShotDefenceFacts facts() const;
    bool checkIsDone();
    bool checkNeedTacleBallBack();
    bool checkNeedSlideTacle();
    bool checkNeedTacleBall();
    bool checkNeedTaclePlayerWhenShoot();
    bool checkNeedKeepRunning();
    void checkNeedWatchBall();
    bool act(const ShotDefence& d);
    void onHitBallCollider();
};

// The touch of a watching or defending opponent: control (the kick is then lost) or a rebound.
void onEnemeyTouchedBall(BaseAI& state, bool& hitted);
