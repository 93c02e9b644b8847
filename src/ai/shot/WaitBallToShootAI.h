#pragma once
#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class FakeMovingBall;

// The kicker's first state of a kick in which a pass comes to him where he stands: it places him, scripts
// the pass from a free direction and hands over at once to the first-time shot (or a header, or a first
// touch when no team-mate could have made the pass). Its draws come from a source seeded by the ball's
// spot, in a fixed order, so the same kick repeats the same pass.
class WaitBallToShootAI : public BaseAI {
public:
    static constexpr float PASS_DIS = 10;  // metres the pass travels
    static constexpr float HEADER_HEIGHT = 2.5f;

    float _startTime = 0;
    float ballComeTime = 1;  // seconds the pass takes
    engine::Ref<FakeMovingBall> fakeBall;
    Randomor randomer{0};
    float _minRestrainAngle = 1.7453293f;  // radians the pass sector spans at least

    void start() override;
    void lateUpdate() override;

    virtual engine::Vector3 getBallMoveDir();
    virtual float getBallMoveDis() { return PASS_DIS; }

    // Whether a team-mate in the goal's sector could have played the pass.
    bool canPassToTeamMate() const;
};

// A second team-mate close enough, and not far behind the ball, to play a pass in.
bool isMateNear(engine::Vector3 ball);
