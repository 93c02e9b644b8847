#pragma once
#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class FakeMovingBall;

// The kicker's first state of a kick in which he runs onto a pass: the pass from a free direction, the
// run-up, and on arrival the shot on the run or a jumping header. Its draws come from a source seeded by
// the ball's spot, in a fixed order.
class RunToBallToShootAI : public BaseAI {
public:
    static constexpr float PASS_DIS = 10;       // metres
    static constexpr float HEAD_HEIGHT = 2.7f;  // the pass's end for a header
    static constexpr float CAST_RADIUS = 1;     // m of the sphere swept along a pass direction
    static constexpr float CAST_DIS = 50;

    float _startTime = 0;
    Randomor randomer{0};
    engine::Ref<FakeMovingBall> fakeBall;
    bool useHead = false;
    bool useSideShoot = false;
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
    float progress = 0;

    void start() override;
    // The hand-over at the ball, or a run cut short, gives the body back its collider and gravity.
    void onReplace() override;
    void update() override { checkPaused(); }

    virtual float getBallComeTime() { return 1; }
    virtual float getRunTime() { return getBallComeTime() - getShootPrepareTime(); }
    virtual int getBallYType();
    virtual engine::Vector3 getBallMoveDir();
    virtual engine::Vector3 getBallTargetPos();
    virtual float getBallMoveDis() { return PASS_DIS; }
    virtual float getRunSpd();
    virtual void initPlayer();
    virtual void onArrive();

    float getShootPrepareTime() const { return useHead ? 0.3f : 14 / 60.0f; }

private:
    engine::Routine runToBall();
    // The body's collider and gravity, off for the run.
    void useBodyPhysics(bool on);

    bool _bodyPhysicsOff = false;
};
