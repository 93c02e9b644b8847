#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"
#include "controls/AIStateKinds.h"

// The shot on the run at the end of a run onto a pass: the animation starts at once, the scene freezes at
// the contact for the player's aim and tap, and the strike is a running one.
class RunShootAI : public ShootAI, public RunShootAIKind {
public:
    void start() override;
    float getShootTime() override { return StrikeRules::RUN_SHOOT_TIME; }
    void showShootAni() override;
    void setShootAniName() override;
    engine::Routine realShoot() override;
    void onBallArriveFoot() override;
    ShootAction getShootAction() override { return ShootAction::RUN; }

    bool useRestrainAngle() const override;

private:
    void setBallPos();
};
