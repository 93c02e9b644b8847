#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// The header: the one of three nearest the shot, the body turned to it at the contact.
class ShootTopAI : public ShootAI {
public:
    void initForward() override {}
    float getShootTime() override { return StrikeRules::HEAD_TIME; }
    void setShootAniName() override;
    void onBallArriveFoot() override;
    ShootAction getShootAction() override { return ShootAction::HEAD; }
};
