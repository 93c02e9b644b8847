#pragma once

// Appends one table row (only the team id) per configured team of the current career's league, in
// configuration order: the order that fixes the fixtures.
class K4RInitLeagueTeamsCommand {
public:
    void excute();
};
