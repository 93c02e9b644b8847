#pragma once
#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// The kicker's shot state, as the shot input reads it when the player takes the shot over. A stand-in
// until the shot states are built: it holds what they set and does nothing itself.
class ShootAI : public BaseAI {
public:
    bool needRestrainAngle = false;
    // Seconds until an incoming ball reaches the kicker for a first-time shot; 0 when he holds it.
    float estAcceptBallReachTime = 0;
    engine::Vector3 estAcceptBallPos{0.0f, 0.0f, 0.0f};

    bool needAvoidOverlap() const override { return true; }
};

// The shot on the run.
class RunShootAI : public ShootAI {
public:
    static constexpr float RESTRAIN_ANGLE = 30;  // degrees

    // The kicker faces within 30 degrees of the line from the ball to the goal centre.
    bool useRestrainAngle() const;
};
