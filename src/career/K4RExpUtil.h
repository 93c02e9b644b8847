#pragma once
#include "core/GameConfig.h"

// The skill experience of each foot: 30 points a level, levels 0 to 100, at most 3000 points a foot.
class K4RExpUtil {
public:
    static constexpr int EXP_PER_LEVEL = 30;
    static constexpr int MAX_EXP = 3000;

    // The experience at which a level starts; 0 for level 0 or less.
    static int getExp(int level);
    // exp / 30 rounded down, 0 below 30 (negative amounts too), 100 from 3000 on.
    static int getLevel(int exp);
    static int currentLevel(bool isLeft);
    // Both feet at the top skill level; false without a career.
    static bool isSkillFull() {
        return currentLevel(true) >= GameConfig::MAX_SKILL_LEVEL &&
               currentLevel(false) >= GameConfig::MAX_SKILL_LEVEL;
    }
    // Nothing at level 100; otherwise adds to that foot, then keeps both feet within 0 and 3000.
    static void addExp(int value, bool isLeftFoot, bool save);
    // The level of a foot's experience on the old curve of older careers.
    static int currentLevelOld(bool isLeft);
    // The experience at which an old-curve level n starts: 40 for 1, (n - 2)^2 x 10 + 50n - 10 from 2.
    static int oldThreshold(int n);
};
