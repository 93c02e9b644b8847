#pragma once
#include <string>

// One talent of the talent screen; what it does belongs to the rules that test it.
struct TalentVO {
    int id = 0;
    int price = 0;  // coins

    // The language text holding "name|description".
    std::string langKey() const { return "talent_" + std::to_string(id); }
    std::string unlockDescKey() const { return "talentUnlock_" + std::to_string(id); }
    // The parts of that text before and after its first '|'.
    std::string name() const;
    std::string desc() const;
    // The wording of the rule that unlocks the talent.
    std::string unlockDesc() const;
    std::string iconPath() const { return "icons/talents/" + std::to_string(id); }
};
