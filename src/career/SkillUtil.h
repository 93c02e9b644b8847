#pragma once
#include "career/K4RExpUtil.h"
#include "core/GameConfig.h"

// The skill of both feet.
class SkillUtil {
public:
    // Both feet at skill level 100.
    static bool isSkillFull() {
        return K4RExpUtil::currentLevel(true) >= GameConfig::MAX_SKILL_LEVEL &&
               K4RExpUtil::currentLevel(false) >= GameConfig::MAX_SKILL_LEVEL;
    }
};
