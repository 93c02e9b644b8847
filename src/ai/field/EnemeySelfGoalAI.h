#pragma once
#include "ai/field/FriendSadAI.h"

// The opponent whose touch put the ball in: "PlayerSad1" facing a post within 2 m, else "PlayerSad8";
// he stays.
class EnemeySelfGoalAI : public FriendSadAI {
public:
    void playAni() override;
};
