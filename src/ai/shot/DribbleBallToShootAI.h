#pragma once
#include "core/BaseAI.h"
#include "core/Randomor.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The kicker's first state of a dribble kick: put 4 m behind the ball's spot as if he had been dribbling
// it there, he runs onto a scripted ball rolling from his feet to the spot, then dribbles on or stops with
// it for the player's shot. The run's start and the ball's height come from a source seeded by the spot.
class DribbleBallToShootAI : public BaseAI {
public:
    static constexpr float FREE_ANGLE = 30;  // degrees about a start direction kept free of opponents
    static constexpr float FREE_DIS = 12;    // metres from the ball

    bool isRunning = false;
    Randomor randomer{0};
    float duration = 0.9f;
    float _dribbleProgress = 0;
    float dirbbleDis = 4;
    engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};

    float dribbleProgress() const { return _dribbleProgress; }
    engine::Vector3 targetBallPos() const { return _targetPos; }

    void start() override;
    // A run cut short gives the body back its collider and gravity.
    void onReplace() override;
    bool needAvoidOverlap() const override { return _dribbleProgress >= 0.8f; }

    void OnReachBall();

private:
    void initPlayerPos();
    void initFakeBall();
    void shoot();
    void useBodyPhysics(bool on);
    engine::Routine runToBall();

    bool _bodyPhysicsOff = false;
};
