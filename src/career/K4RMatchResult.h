#pragma once

// A finished career match. The result codes are stored in the career's round records.
struct K4RMatchResult {
    static constexpr int WIN = 3;
    static constexpr int DRAW = 1;
    static constexpr int LOSE = 0;

    // The same match's result for the other team.
    static constexpr int mirrored(int result) { return result == WIN ? LOSE : result == LOSE ? WIN : result; }

    int team1 = 0;  // home
    int team2 = 0;
    int result = LOSE;
    int playerGoals = 0;
    int playerAssists = 0;
    int chances = 0;

    bool operator==(const K4RMatchResult&) const = default;
};
