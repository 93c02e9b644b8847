#pragma once
#include <vector>

#include "career/K4RQuickSimResult.h"

struct K4RTeamStatusVO;

// Settles every match the player does not play with a random score weighted by the two teams' abilities.
// Its random numbers come from a pool of 300 values drawn once per run and walked in a cycle, so the
// results of a run repeat with period 300 draws.
class K4RQuickSim {
public:
    static constexpr int ranNum = 300;

    static K4RQuickSimResult getResult(int team1, int team2, bool canDraw, bool isCup);
    // The next pool value v as the whole part of v * (high - low) + low.
    static int getRandomValue(int low, int high);
    // Refills the pool from the engine's random source and starts it again.
    static void initRandom();
    // Forgets the pool, as at the start of a run (tests).
    static void reset();

    // Adds a simulated score to the two rows: goals, and a win, draw or loss each.
    static void book(const K4RQuickSimResult& score, K4RTeamStatusVO* row1, K4RTeamStatusVO* row2);

private:
    struct Pool {
        std::vector<float> randomList;
        int index = 0;
        bool inited = false;
    };
    static Pool& pool();
};
