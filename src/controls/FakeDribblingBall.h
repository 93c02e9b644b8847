#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Ball;
class BallBody;

// One dribble touch: the ball is carried on an eased kinematic path from where it lies to targetPos in
// time seconds, bouncing on the ground, then handed back to the physics. The installer adds it to the
// ball and sets its fields; it starts itself.
class FakeDribblingBall : public engine::Component {
public:
    static constexpr float MIN_TIME = 0.1f;

    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    float time = 3;              // s; raised to MIN_TIME when shorter
    bool isChipDribble = false;  // a lifted touch: pure ease-out path, 1.35 times the gravity
    bool isBigTurn = false;      // for the installing state; the path ignores it
    float rotSpdScale = 1;
    float spdY = 0;  // m/s, up positive
    engine::Ref<Ball> ball;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override { _destroyed = true; }

private:
    void finish();

    engine::Ref<BallBody> _rig;
    float _startTime = 0;
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
    float _radius = 0;
    engine::Vector3 _rotateDir{0.0f, 0.0f, 0.0f};
    float _rotateSpd = 700;  // degrees per second, decaying
    bool _destroyed = false;
};
