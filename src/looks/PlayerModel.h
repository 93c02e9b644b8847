#pragma once
#include "engine/core/Component.h"

// A player figure of the menus: its looks are the career player's or a player of a team, applied
// through the body's dressing components by refreshView.
class PlayerModel : public engine::Component {
public:
    bool isMyPlayer = true;
    int skin = 0;
    int kit = 1;
    int shoes = 0;
    int hairStyle = 1;
    int hairColor = 0;
    int beardStyle = 0;
    int number = 9;

    void start() override;
    // The career's looks, or a new career's when there is none.
    void loadMyPlayer();
    // A player of the team, the same on every call: drawn from a source seeded by the team id.
    void loadPlayerByTeam(int team);
    // The same draws from the engine's random source; the beard is left as it is.
    void loadPlayerByTeamRandom(int team);
    void refreshView();
};
