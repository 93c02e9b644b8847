#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// A strike with the heel, by the side of the contact point. No set-up installs it.
class ShootHeelAI : public ShootAI {
public:
    void initForward() override {}
    void setShootAniName() override;
    ShootAction getShootAction() override { return ShootAction::HEEL; }
};
