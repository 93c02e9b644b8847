#pragma once
#include "core/BaseAI.h"

// An opponent chases a ball rolling into the goal and clears it off the line; once the ball's line
// misses the mouth, or the ball is over the line, he takes his end-of-kick reaction.
class KickOutEvenGoalAI : public BaseAI {
public:
    static constexpr float MOUTH_MARGIN = 0.2f;  // metres inside each post
    static constexpr float OVER_LINE = 0.65f;    // metres beyond the line at which it is too late
    static constexpr float REACH = 0.5f;

    void init() override;
    void update() override;
};
