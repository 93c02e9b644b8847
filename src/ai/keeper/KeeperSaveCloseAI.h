#pragma once
#include "ai/keeper/BaseKeeperAI.h"
#include "core/BallDropPoint.h"

// A save at a ball arriving close to his body: a short crouch turning to the ball, then the low, middle
// or high close save, carried to where the animation leaves him; then the recovery.
class KeeperSaveCloseAI : public BaseKeeperAI {
public:
    BallDropPoint targetPoint;
    float prepareTime = 0;

    void init() override;
    void update() override { checkPaused(); }

    bool preparing() const { return _preparing; }

private:
    engine::Routine prepare();
    void saveNow();
    void onDone();
    void onHitBall(KeeperHand& hand);

    bool _preparing = true;
    bool _hitted = false;
};
