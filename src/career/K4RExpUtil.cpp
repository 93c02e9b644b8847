/*
 * Converts each foot's experience into a level and adds experience to the current career record.
 * Two curves exist side by side, each reading its own pair of fields: a flat one, which addExp
 * feeds, and an older one with growing steps. Without a career the levels are 0.
 */
#include "career/K4RExpUtil.h"

#include <algorithm>

#include "career/CareerRecord.h"
#include "career/WalletMath.h"
#include "core/GameConfig.h"

namespace {

const K4RSkillVO* skill() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? &record->skill : nullptr;
}

}  // namespace

int K4RExpUtil::getExp(int level) {
    return level <= 0 ? 0 : EXP_PER_LEVEL * level;
}

int K4RExpUtil::getLevel(int exp) {
    if (exp < 0) return 0;
    // For example, 89 points give 89 / 30 = 2.
    return std::min(exp / EXP_PER_LEVEL, GameConfig::MAX_SKILL_LEVEL);
}

int K4RExpUtil::currentLevel(bool isLeft) {
    const K4RSkillVO* s = skill();
    if (!s) return 0;
    return getLevel(isLeft ? s->leftFootExpNew : s->rightFootExpNew);
}

void K4RExpUtil::addExp(int value, bool isLeftFoot, bool save) {
    K4RGlobalStatusVO* record = requireCareer("addExp");
    // A foot at the top level is left alone, even for a negative value.
    if (!record || currentLevel(isLeftFoot) >= GameConfig::MAX_SKILL_LEVEL) return;
    K4RSkillVO& s = record->skill;
    int& foot = isLeftFoot ? s.leftFootExpNew : s.rightFootExpNew;
    foot = addClamped(foot, value, 0, MAX_EXP);
    // The other foot is clamped too, which brings a stored value outside the range back into it.
    s.leftFootExpNew = std::clamp(s.leftFootExpNew, 0, MAX_EXP);
    s.rightFootExpNew = std::clamp(s.rightFootExpNew, 0, MAX_EXP);
    saveCareerIf(save);
}

int K4RExpUtil::oldThreshold(int n) {
    if (n <= 1) return 40;
    return (n - 2) * (n - 2) * 10 + 50 * n - 10;
}

int K4RExpUtil::currentLevelOld(bool isLeft) {
    const K4RSkillVO* s = skill();
    const int exp = s ? (isLeft ? s->leftFootExp : s->rightFootExp) : 0;
    // Finds the first threshold above exp. The thresholds start 40, 90, 150, so 100 points stop at
    // i = 2 and give level 2.
    for (int i = 0; i < GameConfig::MAX_SKILL_LEVEL; ++i) {
        if (oldThreshold(i + 1) > exp) return i;
    }
    return GameConfig::MAX_SKILL_LEVEL;
}
