#pragma once
#include "engine/core/Component.h"

// Developer keys in a kick scene, in developer mode only (elsewhere the object removes itself): reload,
// a new kick, pause, slow motion, holding play, a low frame rate, and ending the kick won or lost.
class ReloadSceneWhenSpace : public engine::Component {
public:
    static constexpr float SLOW_TIME_SCALE = 0.1f;
    static constexpr int LOW_FRAME_RATE = 15;

    void start() override;
    void update() override;

private:
    static void endKick(bool win);
};
