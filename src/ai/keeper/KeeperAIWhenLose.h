#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a failed shot: two frames on, he picks up a slow ball lying near him or celebrates.
class KeeperAIWhenLose : public BaseKeeperAI {
public:
    void init() override;
    void update() override { checkPaused(); }

private:
    engine::Routine choose();
};
