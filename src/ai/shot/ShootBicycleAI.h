#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// The bicycle kick: a ball at or above the kicker's head, his back to the goal.
class ShootBicycleAI : public ShootAI {
public:
    void start() override;
    void onStartPrepare() override;
    void initForward() override;
    float getShootTime() override { return StrikeRules::BICYCLE_TIME; }
    float getShootEndReactTime() override { return 0; }
    void setShootAniName() override;
    void onBallArriveFoot() override;
    bool checkCanTouchBall() override;
    void onGameSessionReset() override;
    ShootAction getShootAction() override { return ShootAction::BICYCLE; }

private:
    void setBallPos();
};
