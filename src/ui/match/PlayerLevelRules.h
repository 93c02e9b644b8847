#pragma once

// The star level a new standing reaches from an old one (1 to 3), 0 when no new star lights.
int starUpgradeLevel(int oldPoints, int newPoints);

// Where the player level bar starts after a match whose points were already paid: the points before.
int playerLevelBarStart(int pointsNow, int addedPoints);

// The instant replay's start on the kick-end screen: after a miss, a goal, or a goal on the last chance.
float kickEndReplayDelay(bool goal, bool finalChance);

struct KickEndTimes {
    static constexpr float GOALS_BEFORE = 0.01f;
    static constexpr float CHANCE_FLASH = 0.85f;
    static constexpr float GOALS_NOW = 1.2f;
};
