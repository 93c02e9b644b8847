#pragma once
#include "engine/core/Component.h"

// On each net part: hands the ball's hits on to the goal net in its parents.
class NetCollider : public engine::Component {
public:
    static constexpr int NET_TYPE_FRONT = 0;  // the panel at the back of the goal, facing the pitch
    static constexpr int NET_TYPE_SIDE_LEFT = 1;
    static constexpr int NET_TYPE_SIDE_RIGHT = 2;
    static constexpr int NET_TYPE_TOP = 3;
    static constexpr const char* BALL_TAG = "ball";

    int type = NET_TYPE_FRONT;

    void onCollisionEnter(const engine::Collision& collision) override;
};
