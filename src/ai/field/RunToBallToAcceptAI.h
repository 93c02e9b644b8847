#pragma once
#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class FakeMovingBall;

// The kicker running onto a scripted pass: his first step puts the kick in play, scripts the pass from
// the getters below, places him (initPlayer) and runs him from _startPos to _targetPos in getRunTime,
// then onHitBall. A stand-in until the field-player AI is built: the run is whole, as the two-man free
// kick builds on it; its own receipt only traps the ball and hands it to the player's shot.
class RunToBallToAcceptAI : public BaseAI {
public:
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
    engine::Ref<FakeMovingBall> fakeBall;
    Randomor randomer{0};
    float progress = 0;

    void start() override;

    virtual float getBallComeTime() { return 1.0f; }
    virtual float getRunTime() { return 0.8f; }
    virtual int getBallYType();
    virtual engine::Vector3 getBallMoveDir();
    virtual engine::Vector3 getBallTargetPos();
    virtual float getBallMoveDis() { return 10; }
    virtual float getRunSpd();
    virtual void initPlayer();
    virtual void onHitBall();
    virtual bool checkCanDribble() { return false; }

protected:
    engine::Routine runToBall();
    // The body's collider and gravity, off for the run.
    void useBodyPhysics(bool on);
};
