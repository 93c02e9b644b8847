#pragma once
#include "ai/field/PlayerJumpUpAI.h"

// The opponent's jumping clearance: a touch sends the ball back up the pitch and loses the kick at once.
// During the jump his body meets only the ground.
class EnemeyJumpUpAI : public PlayerJumpUpAI {
public:
    static constexpr float REACH = 0.6f;           // m along the ground from the head point
    static constexpr float REACH_HEIGHT = 0.365f;  // m above or below it

    bool _missed = false;

    void init() override;
    void update() override;
    void lateUpdate() override;
    void onReplace() override;

    bool canTouchBall() override;
    void onHit() override;
    void onMiss() override;
    void letNearJumpPlayersFall() override;
    engine::Vector3 shootDir() const override { return {0, 0, -1}; }

private:
    void backToOwnLayer();
};
