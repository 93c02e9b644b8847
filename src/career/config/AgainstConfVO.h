#pragma once

// One pairing of an encounters file: 1-based positions in the league table, home first.
struct AgainstConfVO {
    int team1Index = 0;
    int team2Index = 0;

    bool operator==(const AgainstConfVO&) const = default;
};
