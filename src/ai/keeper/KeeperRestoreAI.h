#pragma once
#include "core/BaseAI.h"

// The keeper's recovery state. A stand-in until the keeper AI is built: he goes back to KeeperAI at once.
class KeeperRestoreAI : public BaseAI {
public:
    void init() override;
};
