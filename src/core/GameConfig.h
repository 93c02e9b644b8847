#pragma once
#include "engine/math/Vector3.h"

// Fixed pitch geometry and the few global switches. The goal faces the pitch along -z.
struct GameConfig {
    // The developer settings may change it before the router applies it.
    static inline int FRAME_RATE = 60;
    // Goal centre on the goal line; its z is the goal line itself.
    static constexpr engine::Vector3 doorPos{0.0f, 0.0f, 40.0f};
    static constexpr float doorWidth = 7.5f;
    static constexpr float doorHeight = 2.7f;
    // What the ball model and every prediction assume the physics world uses.
    static constexpr float gravity = -9.81f;
    static inline bool debugOn = false;
};
