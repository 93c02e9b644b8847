#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// The side-footed first-time shot at a pass crossing in front of a kicker who faces the goal.
class ShootDirectLowAI : public ShootAI {
public:
    void start() override;
    void onStartPrepare() override;
    void initForward() override {}
    float getShootTime() override { return StrikeRules::DIRECT_LOW_TIME; }
    void setShootAniName() override;
    void onBallArriveFoot() override;
    bool checkCanTouchBall() override;

private:
    void setBallPos();
};
