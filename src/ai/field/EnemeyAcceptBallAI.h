#pragma once
#include "core/BaseAI.h"

// An opponent traps a ball that touched him, which loses the kick for the user, and clears it. A
// stand-in until the field-player AI is built: the ball stops at his feet and the clearance follows at
// once, without the trap's animation or its miss chance.
class EnemeyAcceptBallAI : public BaseAI {
public:
    void init() override;
};
