#pragma once
#include "ai/StandStillAI.h"
#include "engine/math/Vector3.h"

// The kicker's shot state: its kinds strike the ball at the boot's contact, after the player's input
// when he takes the shot. A stand-in until the shot AI is built: it holds what the shot input and the
// first-time shot commands read and write.
class ShootAI : public StandStillAI {
public:
    bool needRestrainAngle = false;
    // Seconds until an incoming ball reaches the kicker for a first-time shot; 0 when he holds it.
    float estAcceptBallReachTime = 0;
    engine::Vector3 estAcceptBallPos{0.0f, 0.0f, 0.0f};

    bool needAvoidOverlap() const override { return true; }
};
