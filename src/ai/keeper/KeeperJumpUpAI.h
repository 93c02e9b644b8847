#pragma once
#include "core/BaseAI.h"

// The keeper's vertical jump. A stand-in until the keeper AI is built: it holds what a field player's
// header sets on it.
class KeeperJumpUpAI : public BaseAI {
public:
    // A header touched the ball near him in the air: he lands with a fall.
    bool ballHitByOther = false;

    bool needAvoidOverlap() const override { return true; }
};
