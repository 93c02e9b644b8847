#pragma once
#include "core/BaseAI.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class PlayerAct;

// A short glance at the ball after a random delay, added by an AI state when it starts; it goes when
// that state does.
class RandomWatchBall : public engine::Component {
public:
    engine::Ref<BaseAI> orgAI;
    float watchBallTime = 0;  // when the look began; 0 before
    engine::Ref<PlayerAct> playerAct;
    engine::Ref<engine::Rigidbody> rig;
    float duration = 0.5f;
    float delayRatio = 1;
    float spd = 5;

    // After the act's own look, so the glance wins in the frames it runs.
    int executionOrder() const override { return 1; }
    void start() override;
    void lateUpdate() override;

private:
    bool stillWanted() const;

    float _startTime = 0;
    float _watchBallDelayTime = 0;
};
