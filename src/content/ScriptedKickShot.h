#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A developer stand-in for the player's input: a while after the kick scene starts it leaves the shot
// data the drag and the tap would (aim, power, where the boot meets the ball), and the kicker's state
// strikes the ball with it as after a real input.
class ScriptedKickShot : public engine::Component {
public:
    // The KickShot kick's shot: on the goal line inside the left post, lifted (struck below the middle).
    static constexpr engine::Vector3 TARGET{-2.6f, 0, 40.0f};
    static constexpr float POWER = 0.7f;
    static constexpr engine::Vector2 TOUCH{0, -0.35f};

    float shootAt = 0.9f;  // seconds after the scene starts
    engine::Vector3 target = TARGET;
    float powerPercent = POWER;
    engine::Vector2 touchPoint = TOUCH;

    // The shot data for an aim at target, as the shot input writes it.
    static void takeShot(engine::Vector3 target, float power, engine::Vector2 touch);

    void start() override;
};
