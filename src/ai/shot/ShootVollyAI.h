#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// The volley: a ball met at mid height, the body turned to the goal while it comes.
class ShootVollyAI : public ShootAI {
public:
    void start() override;
    void onStartPrepare() override;
    void initForward() override {}
    float getShootTime() override { return StrikeRules::VOLLY_TIME; }
    void setShootAniName() override;
    void onBallArriveFoot() override;
    bool checkCanTouchBall() override;

private:
    void setBallPos();
};
