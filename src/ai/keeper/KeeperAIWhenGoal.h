#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// After a goal: two frames on, he slides after the ball into the net, walks to the post he stands
// against, or is sad.
class KeeperAIWhenGoal : public BaseKeeperAI {
public:
    void init() override;
    void update() override { checkPaused(); }

private:
    engine::Routine choose();
};
