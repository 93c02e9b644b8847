#pragma once
#include "core/KickLevelData.h"

// Puts the coin-kick item's bull's-eye into the goal. A stand-in until the mini-game targets are built:
// there is no bull's-eye to put, so the kick is played without one.
class InitBullEyeCommand {
public:
    void excute(const KickLevelData&) {}
};
