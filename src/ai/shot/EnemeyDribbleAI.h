#pragma once
#include "ai/shot/DribbleAI.h"

// An opponent's dribble away from pressure. A stand-in until the dribble AI is built: it marks the
// opponent's dribble and makes the stand-in dribble's touch.
class EnemeyDribbleAI : public DribbleAI {
public:
    void init() override;
};
