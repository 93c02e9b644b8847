#pragma once
#include "ai/field/FriendSadAI.h"

// An opponent's reaction to a goal: as a sad team-mate's, on his limb colliders.
class EnemeySadAI : public FriendSadAI {
public:
    void playAni() override;
};
