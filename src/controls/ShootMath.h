#pragma once
#include "core/KickEnums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The numbers of a shot as pure rules: what the shot data prepares, and what the strike makes of it.
// The touch point is where the boot meets the ball in ball radii from its centre, seen from behind the
// ball along the shot: x right, y up.
struct ShootMath {
    struct Prepared {
        engine::Vector3 force{0.0f, 0.0f, 0.0f};       // the impulse before strike and foot skill
        engine::Vector3 touchPoint{0.0f, 0.0f, 0.0f};  // eased, (x, y, 0)
        float power = 0;                               // effective, 0.291 to 1
    };

    // +1 above zero, -1 otherwise (zero included).
    static float sgn(float v) { return v > 0 ? 1.0f : -1.0f; }

    // A strike below the centre lifts the ball, one above it drives it down; the sideways part only spins.
    // shootDir is not normalised first: a long aim vector is lifted far less than a unit one.
    static Prepared prepare(engine::Vector3 shootDir, float powerPercent, engine::Vector2 touchPoint,
                            float maxForce);
    // How the kind of strike scales the impulse.
    static engine::Vector3 strike(engine::Vector3 force, ShootAction type);
    // A ball near the ground cannot be driven into it: a downward impulse shrinks with the ball's height.
    static engine::Vector3 groundCut(engine::Vector3 force, float ballHeight, float ballRadius);
    // World angular velocity at the launch: top spin from the height of the strike, side spin from its
    // side, strongest at power 0.8.
    static engine::Vector3 spin(engine::Vector3 easedTouchPoint, float powerPercent, float maxTorque);
};
