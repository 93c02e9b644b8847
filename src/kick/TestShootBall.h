#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A shot tryout kept in old developer scenes; it does nothing.
class TestShootBall : public engine::Component {
public:
    float spd = 15;
    engine::Ref<engine::Transform> targetTrans;
};

// Kept in old developer scenes; it does nothing.
class DrawGrids : public engine::Component {};
