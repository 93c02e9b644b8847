/*
 * Carries a simulated score and answers win, loss or draw for a team; any id other than team1 is
 * treated as team2.
 */
#pragma once

// The score of a match nobody plays.
struct K4RQuickSimResult {
    int team1 = 0;
    int team2 = 0;
    int team1Goals = 0;
    int team2Goals = 0;
    int group = -1;

    bool isWin(int team) const { return team == team1 ? team1Goals > team2Goals : team2Goals > team1Goals; }
    bool isLose(int team) const { return team == team1 ? team1Goals < team2Goals : team2Goals < team1Goals; }
    bool isDraw(int) const { return team1Goals == team2Goals; }
};
