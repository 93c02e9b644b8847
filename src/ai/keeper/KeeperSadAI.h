#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a goal: he comes to rest and plays one of the sad animations that the posts around him leave room
// for.
class KeeperSadAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override { checkPaused(); }

    int chosen() const { return _chosen; }

private:
    engine::Routine settle();

    int _chosen = 0;
};
