#pragma once
#include "core/BallDropPoint.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class APlayer;
class Ball;
class BallBody;
class MovePredict;
class PlayerMove;

// Which air target a chaser goes for and how much margin he needs to call it reachable.
enum class RoleEnum {
    FORWARD = 0,
    MIDDLE = 1,
    DEFENDER = 2,
};

// Steers one player to win a loose or flying ball: from the ball's predicted crossings and a short
// intercept search it picks where he should be, once per step of the state that owns it.
class ChaseBallControler {
public:
    // Where the chaser is sent this step and how near he stops.
    struct Target {
        engine::Vector3 pos{0.0f, 0.0f, 0.0f};
        float keepDis = 0.1f;
    };

    float maxSpd = 5;  // m/s
    RoleEnum role = RoleEnum::MIDDLE;
    float playerRadius = 0.4f;  // m
    float playerTall = 2.25f;   // m: a ball above it is out of his reach
    float gravity = 10;         // magnitude, in the intercept search
    int layer = 0;              // mask of his own side's layer

    // The chaser keeps his own reach height; the ball's predictor is left as it is, so one player's chase
    // never moves the keeper's hand-height crossing.
    void init(APlayer& player, Ball& ball, float maxSpd, RoleEnum role);
    // One step: choose the target and run there (not while behind the goal line).
    void update(bool ignoreAirBall);
    Target chooseTarget(bool ignoreAirBall) const;

    bool canReachDP(const BallDropPoint& dp) const;
    // The crossing shifted by the spin's drift.
    engine::Vector3 getSpinDropPos(const BallDropPoint& P) const;

private:
    bool takesAirChase(engine::Vector3 B, engine::Vector3 P, engine::Vector3 v, engine::Vector3 u) const;
    Target airTarget(engine::Vector3 B, engine::Vector3 P, engine::Vector3 v, engine::Vector3 u,
                     float d) const;
    Target groundTarget(engine::Vector3 B, engine::Vector3 P, engine::Vector3 v, float d) const;
    bool hitsOwnSide(engine::Vector3 from, engine::Vector3 dir, float length) const;
    // Whether he covers dis less margin within t seconds (no division: t may be 0).
    bool reachesIn(float dis, float margin, float t) const { return dis - margin <= maxSpd * t; }

    engine::Ref<engine::Transform> _targetTrans;
    engine::Ref<PlayerMove> _moveComp;
    engine::Ref<MovePredict> _predict;
    engine::Ref<engine::Transform> _myTrans;
    engine::Ref<engine::Rigidbody> _myRig;
    engine::Ref<BallBody> _ballRig;
    engine::Ref<Ball> _ball;
};
