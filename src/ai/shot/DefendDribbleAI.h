#pragma once
#include "core/BaseAI.h"

// The defender against a dribbler. A stand-in until the defence AI is built: he watches the dribble and
// hands back to EnemeyPlayerAI once the ball is more than 12 m away or the dribble is over.
class DefendDribbleAI : public BaseAI {
public:
    static constexpr float GIVE_UP_DIS = 12;  // m

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void update() override;
};
