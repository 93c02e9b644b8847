#pragma once
#include <string_view>

// The kicker's foot skill from the career record: the level of the foot an animation strikes with
// ("_L" left, "_R" right, otherwise the better foot) and the shot's power, curve and dip from it.
class SkillUtil {
public:
    static constexpr int starExp = 20;  // foot experience per training star

    // 0 to 100; 0 without a career.
    static int getSkillLevel(std::string_view shootAni);
    static float getPowerRatio(std::string_view shootAni);
    static float getCurveRatio(std::string_view shootAni);
    // 13 in the tutorial, 3 under the beginner rules, else by the skill.
    static float getDropRatio(std::string_view shootAni);
    static bool isSkillFull();
    // Moves an older career's foot experience onto the current curve; the caller saves.
    static void setOldExpToNew();
};
