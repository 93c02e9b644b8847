#pragma once
#include <optional>

#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class FakeMovingBall;

// The user's striker runs onto a pass: the ball is sent away and comes back as a scripted pass along a
// free lane while he runs a second from a seeded side to half a metre short of it; at the ball he dribbles
// on or receives it. Its virtual operations are also the contract of the two-man free kick's runner.
class RunToBallToAcceptAI : public BaseAI {
public:
    static constexpr int LANE_STEPS = 10;  // the end angle is tried at steps 10, 11 and 12
    static constexpr int LANES = 13;

    float _startTime = 0;
    float ballComeTime = 0;
    engine::Vector3 playerDir{0.0f, 0.0f, 0.0f};
    std::optional<Randomor> randomer;
    engine::Ref<FakeMovingBall> fakeBall;
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
    float progress = 0;  // of the run, 0 to 1

    void start() override;
    void onReplace() override;

    virtual float getBallComeTime() { return 1; }
    virtual float getRunTime() { return getBallComeTime(); }
    virtual int getBallYType();
    virtual engine::Vector3 getBallMoveDir();
    virtual engine::Vector3 getBallTargetPos();
    virtual float getBallMoveDis() { return 10; }
    virtual float getRunSpd();
    virtual void initPlayer();
    virtual void onHitBall();
    virtual bool checkCanDribble();

private:
    engine::Routine run();
    // The run goes without the body's collider and gravity; they come back when it ends, however.
    void useBodyPhysics(bool on);
    bool _bodyPhysicsOff = false;
};
