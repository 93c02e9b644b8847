#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// An opponent celebrating a lost kick (in the mini-games also the scorer's team-mates): he slows to a
// stop, plays a happy animation none of the others plays in this kick, and walks away.
class EnemeyCeleAI : public BaseAI {
public:
    static constexpr float WALK_AWAY_MIN = 0.3f;  // s after the animation
    static constexpr float WALK_AWAY_MAX = 1.2f;

    void init() override;

private:
    engine::Routine checkNotRun();
    void playAni();
};
