#pragma once
#include "ai/keeper/BaseKeeperAI.h"
#include "core/BallDropPoint.h"
#include "engine/tween/Tween.h"

// The save at a ball passing over his head: at once he jumps back toward the goal with an arm up, tips
// the ball into a high slow one with the hand, falls onto his back and, once settled, gets up (or stays
// down sad after a goal).
class KeeperFlyBackAI : public BaseKeeperAI {
public:
    BallDropPoint targetPoint;  // set by the installer
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    float time = 0;
    engine::Vector3 initTransForward{0.0f, 0.0f, 0.0f};
    engine::Vector3 initVel{0.0f, 0.0f, 0.0f};
    bool useFarHand = false;

    void init() override;
    void update() override { checkPaused(); }
    void onPause() override;
    void onResume() override;
    void onDestroy() override;

    bool hitted() const { return _hitted; }

protected:
    virtual void initContraints();
    virtual void flyNow(float flyTime, engine::Vector3 velocity);

private:
    engine::Routine rot();
    engine::Routine startRotBack();
    engine::Routine checkEnd();
    void onHitBall(KeeperHand& hand);

    bool _hitted = false;
    engine::Tween::Ptr _tween;
};
