#pragma once
#include "ai/field/PlayerPlayAniAI.h"

// A team-mate raising a hand to ask for the ball; afterwards he decides again at once.
class HandUpAI : public PlayerPlayAniAI {
public:
    static constexpr const char* HAND_UP = "HandUp";

    void init() override;
    void onDone() override;
};
