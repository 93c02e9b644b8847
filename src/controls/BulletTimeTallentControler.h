#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BigBall3D;

// The bullet-time talent: slows the magnified ball for a while after a tap beside it. A stand-in until the
// talents are built: it is made, bound to the ball, and slows nothing.
class BulletTimeTallentControler : public engine::Component {
public:
    engine::Ref<BigBall3D> ball;
    float duration = 20;  // s

    static BulletTimeTallentControler* create(BigBall3D* ball);
};
