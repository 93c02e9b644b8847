#pragma once
#include "ai/shot/ShootAI.h"
#include "ai/shot/StrikeRules.h"

// A ball met high on the body, struck with the volley's animation.
class ShootTallAI : public ShootAI {
public:
    float getShootTime() override { return StrikeRules::TALL_TIME; }
    void setShootAniName() override;
};
