#pragma once
#include "core/APlayer.h"

// The keeper's body. A stand-in until the keeper AI is built: it holds the timings and speeds the scene
// set-up writes from the match's difficulty before his first state.
class Keeper : public APlayer {
public:
    float reactDelay = 0.2f;       // seconds from the shot to his reaction
    float flyPrepareTime = 0.25f;  // seconds before a dive
    float urgentSaveDelay = 0.0f;  // seconds
    float maxRotateSpd = 10;       // degrees per frame step

    void awake() override {
        APlayer::awake();
        isKeeper = true;
    }
};
