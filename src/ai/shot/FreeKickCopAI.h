#pragma once
#include "core/BaseAI.h"

// The partner of a two-man free kick: he lays the ball off sideways ("FreeKickPass") and watches the rest
// of the kick until it is won, lost or held.
class FreeKickCopAI : public BaseAI {
public:
    void start() override;
    void update() override;
    void onReplace() override;
};
