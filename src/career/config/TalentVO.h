#pragma once
#include <string>

// One talent of the talent screen; what it does belongs to the rules that test it.
struct TalentVO {
    int id = 0;
    int price = 0;  // coins

    // The language text holding "name|description".
    std::string langKey() const { return "talent_" + std::to_string(id); }
    std::string unlockDescKey() const { return "talentUnlock_" + std::to_string(id); }
    std::string iconPath() const { return "icons/talents/" + std::to_string(id); }
};
