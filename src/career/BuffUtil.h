#pragma once

// Whether the match in progress carries a boost item with an effect; false outside a career match.
// Only the effects the shot controls read, until the item rules are built.
class BuffUtil {
public:
    static bool addPower();
    static bool isAimLine();
};
