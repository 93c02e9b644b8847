#pragma once
#include <functional>

#include "ai/keeper/BaseKeeperAI.h"
#include "core/BallDropPoint.h"

// A free upright jump under a ball dropping over the bar near the goal line; no contact of its own.
class KeeperFreeJumpAI : public BaseKeeperAI {
public:
    BallDropPoint targetPoint;  // kept with the state; the jump aims at nothing
    engine::Vector3 initForward{0.0f, 0.0f, 0.0f};

    void init() override;
    void update() override { checkPaused(); }
    bool needAvoidOverlap() const override { return true; }

private:
    engine::Routine checkDrop(std::function<void()> landed);
    engine::Routine getUp();
};
