#pragma once
#include "ai/shot/DribbleAI.h"

// An opponent who has won the ball dribbles it away from the user's players for one or two touches, then
// clears it; while he does the kick is about to be lost.
class EnemeyDribbleAI : public DribbleAI {
public:
    void init() override;
    float dribbleSpd() const override { return 3.9f; }
    const std::vector<engine::Ref<engine::GameObject>>& opponents() const override;
    bool canBoostJump() const override { return false; }
    float targetPosOffset() const override { return 0.4f; }
    void setDribbleDir() override;
    void OnReachBall() override;
};
