#pragma once
#include <optional>

#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class FakeMovingBall;

// The user's striker waits at the ball for a pass: the ball is sent away and comes back as a scripted pass
// along a free lane drawn from the kick's seeded source, the kick starts, and when the pass arrives he
// dribbles or receives it. It sets itself up in its start step.
class WaitBallToAcceptAI : public BaseAI {
public:
    static constexpr int LANES = 16;
    static constexpr float LANE_CLEAR_DIS = 15;    // m from the ball
    static constexpr float LANE_CLEAR_ANGLE = 20;  // degrees

    float _startTime = 0;
    float ballComeTime = 0;
    engine::Vector3 playerDir{0.0f, 0.0f, 0.0f};
    std::optional<Randomor> randomer;
    engine::Ref<FakeMovingBall> fakeBall;
    bool isAcceptHighBall = false;
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};

    void start() override;
    void update() override;

    virtual float getBallComeTime() { return 1; }
    virtual float getRunTime() { return getBallComeTime(); }
    virtual int getBallYType();
    virtual engine::Vector3 getBallMoveDir();
    virtual engine::Vector3 getBallTargetPos();
    virtual float getBallMoveDis() { return 10; }
    virtual float getRunSpd();
    virtual void onHitBall();
    virtual bool checkCanDribble();

private:
    engine::Routine arrive();
};

struct PassLanes {
    // A pass may come along dir from dis away: its start lies neither beyond the goal line nor off the
    // view, and nobody but the striker stands within 15 m of the ball, within 20 degrees of the lane.
    static bool laneClear(engine::Vector3 ball, engine::Vector3 dir, float dis, const BaseAI& striker);
};
