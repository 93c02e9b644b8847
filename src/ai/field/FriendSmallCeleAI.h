#pragma once
#include "core/BaseAI.h"

// The scorer's small celebration in the mini-games: he stops, plays "PlayerHappy1" or "PlayerHappy3" and
// then "PlayerHappy2".
class FriendSmallCeleAI : public BaseAI {
public:
    void start() override;
    virtual void onDone() {}
};
