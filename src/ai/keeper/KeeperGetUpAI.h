#pragma once
#include <string>

#include "ai/keeper/BaseKeeperAI.h"

// Lying after a dive: plays the get-up of the pose he lies in, carried to where it leaves him on his feet,
// then the recovery.
class KeeperGetUpAI : public BaseKeeperAI {
public:
    std::string flyAniName;  // the pose he lies in
    std::string getUpAniName;

    void init() override;
    void update() override { checkPaused(); }

private:
    void onGetUpStart();
    void onGetUp();
};
