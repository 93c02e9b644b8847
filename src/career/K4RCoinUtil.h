#pragma once

// The career's coins; every change goes through here. Needs a current career (logged otherwise).
class K4RCoinUtil {
public:
    static int coin();
    // Adds value (negative to spend); the balance stays within 0 and the largest int. Fires
    // onCoinChange when a session exists.
    static void updateCoin(int value, bool save);
};
