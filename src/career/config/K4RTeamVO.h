#pragma once
#include <functional>
#include <string>

// A uniform random float in [lo, hi], both ends possible: the engine's source in the game, a seeded one in
// tests.
using RandomRange = std::function<float(float lo, float hi)>;

// One row of the team table: a club (id below 10000) or a national team.
struct K4RTeamVO {
    int teamID = 0;
    std::string name;  // the display name, as `nickName`
    std::string nickName;
    std::string chineseName;  // the second name
    int star = 0;             // strength in half stars, 0 to 10
    float ability = 0;
    mutable float randomAbility = -1;  // drawn on first use, see getRandomAbility
    int abilityOrder = 0;              // rank by ability within its league group, 1 = strongest
    std::string striker;
    int kit = 0;
    int nationID = 0;
    int awayKit = 1;
    std::string orgLeagueIndex;  // "" for national teams

    bool isNationalTeam() const { return teamID > 9999; }
    // Ability plus a random 0 to 10 drawn once per run, so that national cups rank teams differently each
    // run.
    float getRandomAbility(const RandomRange& randomRange) const;
    // The same drawn from the engine's random source.
    float getRandomAbility() const;
    std::string kitIcon() const { return "kits/" + std::to_string(kit); }
    bool isDrakSkin() const;
    // The star points the player needs to be offered a place here.
    int needStarPoints() const;
};
