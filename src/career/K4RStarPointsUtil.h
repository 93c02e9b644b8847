#pragma once

// Star points (0 to 6000) and the player level they give.
class K4RStarPointsUtil {
public:
    static constexpr int P1 = 400;
    static constexpr int P2 = 2500;
    static constexpr int P3 = 5500;

    // 0 without a career; a stored value above 6000 is lowered in the record on reading (not saved).
    static int starPoints();
    // Adds value and keeps the points within 0 and 6000; fires no event.
    static void updateStarPoint(int value, bool save);
    // 0 below 400, 1 below 2500, 2 below 5500, else 3.
    static int level();
    static int levelOf(int points);
    // The floor of the current league by its difficulty: 3 gives 2500, 2 gives 400, else 0.
    static int minPoints();
};
