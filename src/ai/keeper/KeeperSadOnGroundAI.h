#pragma once
#include <string>

#include "ai/keeper/BaseKeeperAI.h"

// Lying on the ground when the goal went in: he stays down, sad.
class KeeperSadOnGroundAI : public BaseKeeperAI {
public:
    std::string flyAniName;  // the dive he lies after; may be unset

    void init() override;
    void update() override { checkPaused(); }

private:
    void standUpright();
};
