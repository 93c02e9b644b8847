#pragma once
#include "ai/shot/UrgentShootAI.h"

// A team-mate's automatic strike at a ball lying at his feet close to the goal, at once.
class DirectShootNearAI : public UrgentShootAI {
public:
    engine::Vector3 initVel{0.0f, 0.0f, 0.0f};
    engine::Vector3 bestDir{0.0f, 0.0f, 1.0f};

    void init() override;
    void onBallArrive() override;
    void setShootAniName() override;

private:
    void setBallPos();
};
