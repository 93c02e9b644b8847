#pragma once
#include <string>

// One boost item of the shop and of match preparation.
struct ItemVO {
    int id = 0;
    int price = 0;  // coins
    int order = 0;
    bool addChance = false;
    bool addPower = false;
    bool coinKick = false;
    bool addTransPoint = false;
    bool freeRevive = false;
    bool addTeammate = false;
    bool penalty = false;
    bool aimLine = false;
    int showRound = 0;  // league matches played before the item is offered
    bool deprecated = false;

    // The language text holding "name|description".
    std::string langKey() const { return "item_" + std::to_string(id); }
    // The parts of that text before and after its first '|'.
    std::string name() const;
    std::string desc() const;
    std::string iconPath() const { return "icons/items/" + std::to_string(id); }

    bool operator==(const ItemVO&) const = default;
};
