#pragma once

// One pairing of a league's round-robin pattern: 1-based places in the stored league table, home first.
struct AgainstConfVO {
    int team1Index = 0;
    int team2Index = 0;

    bool operator==(const AgainstConfVO&) const = default;
};
