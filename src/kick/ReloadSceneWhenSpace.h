#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Developer keys in a kick scene, in developer mode only (elsewhere the object removes itself): reload,
// a new kick, pause, slow motion, holding play, a low frame rate, ending the kick won or lost, and a shot
// at the goal as the drag and the tap would leave it (so the kick really plays and is recorded).
class ReloadSceneWhenSpace : public engine::Component {
public:
    static constexpr float SLOW_TIME_SCALE = 0.1f;
    static constexpr int LOW_FRAME_RATE = 15;
    // The developer's shot: inside the left post, lifted (struck below the middle).
    static constexpr engine::Vector3 SHOT_AIM{-2.6f, 0, 0};
    static constexpr float SHOT_POWER = 0.7f;
    static constexpr engine::Vector2 SHOT_TOUCH{0, -0.35f};

    void start() override;
    void update() override;

private:
    static void endKick(bool win);
};
