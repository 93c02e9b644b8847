#pragma once
#include <vector>

// One filling of the experience bar within one level.
struct ExpBarStep {
    int level = 0;  // the level being filled
    int from = 0;   // experience within the level at the start
    int to = 0;     // and at the end
    bool levelUp = false;
    float duration = 0;  // seconds

    bool operator==(const ExpBarStep&) const = default;
};

// The steps of adding add experience to start, one level at a time, up to level 100.
std::vector<ExpBarStep> expBarPlan(int start, int add);

// The seconds of one filling of step experience.
float expBarStepDuration(int step);

// The bar's text for a level and the experience within it ("within/span"); level 100 shows the last span.
struct ExpBarFace {
    int level = 0;
    int within = 0;
    int span = 0;

    bool operator==(const ExpBarFace&) const = default;
};
ExpBarFace expBarFace(int exp);

struct ExpBarTimes {
    static constexpr float NEXT_LEVEL = 0.3f;  // pause between two levels
    static constexpr float SOUND_GAP = 0.283f;
};
