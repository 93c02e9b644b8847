#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// An opponent near his keeper after a save: he slows down, turns to the keeper and applauds.
class ApplaudToKeeperAI : public BaseAI {
public:
    static constexpr float FACING = 10;  // degrees off the keeper to applaud

    void init() override;

private:
    engine::Routine turnAndApplaud();
};
