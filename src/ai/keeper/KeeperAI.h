#pragma once
#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"

// The keeper's main state in open play. A stand-in until the keeper AI is built: it only tells the rules
// that ask (dribbling round him) that the keeper runs it.
class KeeperAI : public BaseAI, public KeeperAIKind {
public:
    bool needAvoidOverlap() const override { return true; }
};
