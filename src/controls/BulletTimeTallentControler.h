#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BigBall3D;

// The bullet-time talent: the magnified ball's own clock eases down to a fifth of its pace for duration
// seconds, then back up to full pace, and the controller goes. The engine's time scale is left alone.
class BulletTimeTallentControler : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "BulletTimeTallentControler";
    static constexpr float SLOW_SCALE = 0.2f;
    static constexpr float SLOW_RATE = 8;      // of the gap closed per second, going slow
    static constexpr float RECOVER_RATE = 10;  // coming back
    static constexpr float SNAP_ABOVE = 0.9f;  // then it is full pace at once

    engine::Ref<BigBall3D> ball;
    float duration = 20;  // s

    static BulletTimeTallentControler* create(BigBall3D* ball);
    // One frame of the ball's time scale while slowing or recovering; recovered once it snaps to 1.
    static float step(float timeScale, bool slowing, float deltaTime);

    void start() override;
    void update() override;

private:
    float _startTime = 0;
};
