#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// A team-mate celebrating a goal: he runs to the scorer, slows down, plays "PlayerHappy1" and keeps
// turning to the scorer.
class FriendCeleAI : public BaseAI {
public:
    static constexpr float NEAR_SCORER = 1.8f;  // m
    static constexpr float RUN_AFTER = 0.05f;   // s of state time

    bool _running = true;

    void start() override;
    void update() override;

private:
    engine::Routine slowDown();
    void stopRunning();
    bool _happy = false;
};
