#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A developer stand-in for the player's shot: a while after the kick scene starts it strikes the ball
// from where the set-up put it on a plain arc into the goal beside the open post, as the shot launch
// would after the player's input. With no spin the game's flight model is a fall at its own gravity, so
// the arc reaches the target in the given time.
class ScriptedKickShot : public engine::Component {
public:
    float shootAt = 0.5f;     // seconds after the scene starts
    float flightTime = 1.5f;  // seconds to the target
    float targetX = 2.6f;     // metres beside the goal's centre, on the ball's side
    float targetY = 1.1f;
    float targetZ = 40.4f;  // just behind the goal line
    std::string shootAni = "Shoot_R";

    // The launch velocity from start that reaches target in time t, falling at gravity (negative).
    static engine::Vector3 launchVelocity(engine::Vector3 start, engine::Vector3 target, float t,
                                          float gravity);

    void shoot();

    void start() override;
};
