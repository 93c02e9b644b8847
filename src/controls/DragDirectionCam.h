#pragma once
#include "engine/core/Component.h"

// A second camera that mirrors the gameplay camera while the ball is not in play; off in replays.
class DragDirectionCam : public engine::Component {
public:
    void start() override;
    void update() override;
};
