#pragma once
#include "engine/core/Component.h"

// The burst at the ball when it is struck: its pieces swell and fade.
class ShootEffect : public engine::Component {
public:
    float duration = 0.35f;  // s
    float growth = 2.5f;

    void start() override;
};
