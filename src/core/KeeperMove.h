#pragma once
#include "core/PlayerMove.h"

// The keeper's steering: besides the run, a sideways step that keeps his facing.
class KeeperMove : public PlayerMove {
public:
    // One frame toward targetPos on the ground plane, turning toward forward unless told not to: full
    // speed outside keepDis, slowing to a stop at the target inside it; no vertical velocity.
    void horMoveUpdate(engine::Vector3 forward, engine::Vector3 targetPos, float maxSpd, float keepDis,
                       bool ignoreRotate = false);
};

// The speed of a sideways step dis from its target, with keepDis > 0.
float keeperHorMoveSpeed(float dis, float maxSpd, float keepDis);
