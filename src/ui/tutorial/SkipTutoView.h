#pragma once
#include "engine/core/Component.h"

// The skip button offered after repeated misses in the tutorial: shown while the player aims, gone once
// direction and power are fixed.
class SkipTutoView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/SkipTutoView";

    static SkipTutoView* create();

    void update() override;
};

// The skip: after a question, the tutorial counts as done and the road goes back to the router.
class SkipTutoBtn : public engine::Component {
public:
    void onSkip();
    void start() override;
};
