#include "career/K4RExpUtil.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"

int K4RExpUtil::getExp(int level) {
    return level <= 0 ? 0 : EXP_PER_LEVEL * level;
}

int K4RExpUtil::getLevel(int exp) {
    return std::clamp(exp / EXP_PER_LEVEL, 0, MAX_LEVEL);
}

int K4RExpUtil::oldThreshold(int n) {
    if (n <= 1) return 40;
    return (n - 2) * (n - 2) * 10 + 50 * n - 10;
}

int K4RExpUtil::currentLevelOld(bool isLeft) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    const int exp = isLeft ? record->skill.leftFootExp : record->skill.rightFootExp;
    for (int i = 0; i < MAX_LEVEL; ++i) {
        if (oldThreshold(i + 1) > exp) return i;
    }
    return MAX_LEVEL;
}
