#pragma once
#include "ai/keeper/BaseKeeperAI.h"
#include "engine/tween/Tween.h"

// An upright catching jump at a ball dropping just above his reach: a contact with his body's sensor
// hands the ball to catch or parry; else he lands and recovers.
class KeeperJumpUpAI : public BaseKeeperAI {
public:
    float time = 0.3f;  // s until the ball should be caught
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    bool ballHitByOther = false;  // a heading player ran into him in the air

    void init() override;
    void update() override { checkPaused(); }
    void onPause() override;
    void onResume() override;
    bool needAvoidOverlap() const override { return true; }

private:
    engine::Routine playJumpAni();
    engine::Routine land();
    void onHitBall(TouchPoint touchPoint);

    bool _hitted = false;
    engine::Tween::Ptr _turn;
};
