#pragma once
#include "core/BaseAI.h"

// A player posted at the goal, standing facing up the pitch until the ball comes within 12 m; then he
// watches it. Nothing installs it yet.
class PlayerStandNearPostAI : public BaseAI {
public:
    static constexpr float WATCH_DIS = 12;  // m

    void init() override;
    void start() override;
    void update() override;
    void onReplace() override;
};
