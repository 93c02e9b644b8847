#pragma once
#include <string>

#include "ai/keeper/BaseKeeperAI.h"
#include "engine/tween/Tween.h"

// Lying after a dive next to a loose ball: he turns and, when the ball still lies within reach, throws
// himself onto it, which loses the kick; otherwise he gets up.
class KeeperPressBallAI : public BaseKeeperAI {
public:
    std::string flyAniName;  // the pose he lies in
    std::string turnAniName;

    void init() override;
    void update() override { checkPaused(); }
    void onPause() override;
    void onResume() override;

    // The ball in front of the lying body, near his hands, slow and low, the kick still open.
    bool canPress() const;

private:
    engine::Routine playTurnAni();
    void afterTurn();
    engine::Routine ballGoWithHand();
    engine::Routine flyToBall();
    void getUp();
    engine::Vector3 handOffset() const;

    bool _canPress = false;
    engine::Tween::Ptr _move;
    engine::Tween::Ptr _turn;
};
