#pragma once
#include "ai/keeper/BaseKeeperAI.h"
#include "core/BallDropPoint.h"

// A reflex save played at once at a ball already on him (or "too late" when ball and target are both
// beyond 2 m), carried to where the animation leaves him; then the recovery.
class KeeperUrgentSaveAI : public BaseKeeperAI {
public:
    BallDropPoint targetPoint;  // reachTime often 0: the ball's place now

    void init() override;
    void update() override { checkPaused(); }

private:
    void onHitBall(KeeperHand& hand);
    void onDone();

    bool _hitted = false;
};
