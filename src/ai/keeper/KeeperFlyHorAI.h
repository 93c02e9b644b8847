#pragma once
#include "core/BaseAI.h"

// The keeper's diving save. A stand-in until the keeper AI is built: it holds what a field player's header
// reads and sets on it.
class KeeperFlyHorAI : public BaseAI {
public:
    bool ballHitByOther = false;

    bool needRotate() const { return _needRotate; }

protected:
    bool _needRotate = false;
};
