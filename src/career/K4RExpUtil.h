#pragma once

// The skill experience of each foot: 30 points a level, levels 0 to 100. Only what the shot's foot
// skill reads, until the career's balance helpers are built.
class K4RExpUtil {
public:
    static constexpr int EXP_PER_LEVEL = 30;
    static constexpr int MAX_LEVEL = 100;

    // The experience at which a level starts; 0 for level 0 or less.
    static int getExp(int level);
    // exp / 30 rounded down, 0 below 30 (negative amounts too), 100 from 3000 on.
    static int getLevel(int exp);
    // The level of a foot's experience on the old curve of older careers.
    static int currentLevelOld(bool isLeft);
    // The experience at which an old-curve level n starts: 40 for 1, (n - 2)^2 x 10 + 50n - 10 from 2.
    static int oldThreshold(int n);
};
