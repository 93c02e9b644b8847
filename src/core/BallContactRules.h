#pragma once
#include "engine/math/Vector3.h"

// How the ball answers what it touches: the damping of each surface and the strength of its sounds.
struct BallContactRules {
    struct Damping {
        float angular = 1;
        float linear = 1;
    };

    // The hit strength r of a contact, from the relative speed.
    static float hitStrength(engine::Vector3 relativeVelocity);
    // Sound volumes of a ground contact: off a board it is the whole speed, off the grass the fall alone.
    static float boardHitVolume(engine::Vector3 relativeVelocity);
    static float groundHitVolume(engine::Vector3 relativeVelocity);

    // The frame loses a quarter of the speed; a ball going down keeps its fall.
    static engine::Vector3 afterDoor(engine::Vector3 v);
    // Body or hand, keeper upright (his up within about 11 degrees of the world's) or not.
    static Damping keeperDamping(bool hand, bool upright);
    // A net part's rule on a velocity already slowed by the net; the posts' x tell the goal's inside.
    static engine::Vector3 afterNet(int netType, engine::Vector3 v, engine::Vector3 ballPos, float leftPostX,
                                    float rightPostX);
    // Net sound strength for a hit of strength r, with u how head-on it was (0 to 1).
    static float netSound(float r, float u);
    // Post sound strength for a hit of strength r that turned the ball from `before` to `after`; 0 for a
    // glancing touch, which stays silent.
    static float postSound(float r, engine::Vector3 before, engine::Vector3 after);
    // Rolling on the grass, once per 0.03 s: the horizontal share kept, by the squared speed.
    static float rollFactor(engine::Vector3 v);
    // Sliding on the roof of the net.
    static engine::Vector3 onTopNet(engine::Vector3 v);
    // Never faster off the keeper than onto him, and not above 10 m/s once over 6 m/s.
    static engine::Vector3 leavingKeeper(engine::Vector3 v, engine::Vector3 enterVel);
};
