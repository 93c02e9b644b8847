#pragma once
#include "core/BallPredictUtil.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The match ball: its body and flight, contacts, prediction and shot components, a trail, and, when the
// graphics grade has no real-time shadows, a flat shadow beside it (its own object, "prefabs/BallShadow",
// which follows the ball and goes with it).
inline constexpr const char* kBallTemplate = "prefabs/Ball";
inline constexpr const char* kBallShadowTemplate = "prefabs/BallShadow";

// The ball's physical values, as the ball asset sets them.
struct BallTemplate {
    // Larger than a real ball: the game's world is measured for this one. It rests at the height every
    // prediction takes for the ground, and the dip under the bar is judged in its radii.
    static constexpr float radius = BallPredictUtil::REST_HEIGHT;
    // The shot launches by impulse (0.165 N·s at full power): this mass makes a full-power strike leave
    // the boot at about 26 to 30 m/s, by the kicker's foot skill, and arrive from 25 m at nearly that pace.
    // The size plays no part in it: there is no air drag, and the spin is set, not driven.
    static constexpr float mass = 0.0062f;
    // No air drag: the flight model and every prediction assume none, and a shot keeps its pace; the
    // rolling ball is slowed by the grass rule instead.
    static constexpr float drag = 0.0f;
    static constexpr float angularDrag = 0.0f;
    static constexpr float maxAngularVelocity = 18.0f;
    // With the grass's 0.4 a dropped ball keeps about 0.6 of its fall, a ball on grass.
    static constexpr float bounciness = 0.8f;
    // Grips the nets and the frame; the grass gives none (see the pitch).
    static constexpr float friction = 0.6f;
};

engine::GameObject* buildBall(engine::World& world);
engine::GameObject* buildBallShadow(engine::World& world);
