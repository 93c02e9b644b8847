#pragma once

// Whether the match in progress carries a boost item with an effect; false outside a career match. Two
// items with the same effect count once.
class BuffUtil {
public:
    static bool addPower();
    static bool addStarPoints();
    static bool addTeammate();
    static bool coinKick();
    static bool freeRevive();
    static bool isPenalty();
    static bool isAimLine();
};
