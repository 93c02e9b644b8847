#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// Just after a goal, next to a post: he walks to the post on his side and leans on it.
class KeeperHeadHitPostAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override;

private:
    engine::Vector3 _target{0.0f, 0.0f, 0.0f};
    bool _there = false;
};
