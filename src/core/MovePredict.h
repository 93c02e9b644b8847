#pragma once
#include "core/BallDropPoint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Ball;
class BallBody;

enum class BallDropPointType {
    FIRST_GROUND = 0,
    SECOND_GROUND = 1,  // counted from the first bounce, not from now
    FIRST_HAND = 2,
    BOUNCE_HEAD = 3,  // never computed
    DOOR = 4,
    FIRST_HEAD = 5,
};

// The ball's flight predictor, beside Ball on the ball's object. Once per frame it recomputes the
// crossings of fixed heights and the ball's place 0.1, 0.3 and 0.5 s ahead, so that nobody else has to
// simulate the flight. The records are rewritten in place: a caller keeping one sees it change.
class MovePredict : public engine::Component {
public:
    static constexpr float DEFAULT_DRAG = 0.02f;
    static constexpr float DEFAULT_BOUNCE = 0.6f;
    static constexpr float dot5 = 0.5f;
    static constexpr float dot1 = 0.1f;
    static constexpr float dot3 = 0.3f;

    float drag = DEFAULT_DRAG;      // m/s² along the travel, crossings only
    float bounce = DEFAULT_BOUNCE;  // vertical speed kept by a bounce
    float playerTallWithHand = 2.4f;
    float playerTall = 1.6f;

    engine::Vector3 estPosOfdot1{0.0f, 0.0f, 0.0f};
    engine::Vector3 estPosOfdot5{0.0f, 0.0f, 0.0f};
    engine::Vector3 estPosOfdot3{0.0f, 0.0f, 0.0f};

    // The record of the latest update; null for a value outside the enumeration.
    BallDropPoint* getDropPoint(BallDropPointType type);
    // Fills dp with the crossing of height y; every caller in the game wants the later one.
    BallDropPoint& getDropPoint(float y, engine::Vector3 nowPos, engine::Vector3 nowVel, float gravity,
                                BallDropPoint& dp, bool useMaxTime) const;
    // Where rig is after t seconds under the ball's own gravity and spin, whichever body is passed.
    engine::Vector3 getEstBallPos(const BallBody& rig, float t, bool useSpin) const;

    void start() override;
    void update() override;

private:
    float ballGravity() const;
    engine::Vector3 ballSpin() const;
    const Ball* flightBall() const;

    engine::Ref<BallBody> _myRig;
    engine::Ref<Ball> _ball;
    BallDropPoint _dp0;  // FIRST_HAND
    BallDropPoint _dp1;  // FIRST_GROUND
    BallDropPoint _dp2;  // SECOND_GROUND
    BallDropPoint _dp3;  // BOUNCE_HEAD
    BallDropPoint _dp4;  // DOOR
    BallDropPoint _dp5;  // FIRST_HEAD
};
