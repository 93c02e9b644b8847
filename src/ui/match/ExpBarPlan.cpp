/*
 * Cuts added experience into one step per level for the bar to play, and turns a total into level,
 * remainder and span.
 */
#include "ui/match/ExpBarPlan.h"

#include <algorithm>

#include "career/K4RExpUtil.h"

namespace {

constexpr int MAX_LEVEL = 100;

int spanOf(int level) {
    return K4RExpUtil::getExp(level + 1) - K4RExpUtil::getExp(level);
}

}  // namespace

float expBarStepDuration(int step) {
    // 10 experience takes 0.5 seconds, 30 takes 0.75 and 200 takes 1.
    return std::clamp(static_cast<float>(step) / 40.0f, 0.5f, 1.0f);
}

std::vector<ExpBarStep> expBarPlan(int start, int add) {
    std::vector<ExpBarStep> steps;
    int level = K4RExpUtil::getLevel(start);
    int within = start - K4RExpUtil::getExp(level);
    int left = add;
    while (level < MAX_LEVEL && left > 0) {
        const int span = spanOf(level);
        // With spans of 50, adding 40 at 30 gives 30 to 50 with a level-up, then 0 to 20. What is
        // left at level 100 is dropped.
        const int step = std::min(left, span - within);
        left -= step;
        ExpBarStep s{level, within, within + step, within + step >= span, expBarStepDuration(step)};
        steps.push_back(s);
        if (s.levelUp) {
            ++level;
            within = 0;
        } else {
            within = s.to;
        }
    }
    return steps;
}

ExpBarFace expBarFace(int exp) {
    const int level = K4RExpUtil::getLevel(exp);
    if (level >= MAX_LEVEL) {
        const int span = spanOf(MAX_LEVEL - 1);
        return {MAX_LEVEL, span, span};
    }
    return {level, exp - K4RExpUtil::getExp(level), spanOf(level)};
}
