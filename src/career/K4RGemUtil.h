#pragma once

// The career's gems; every change goes through here. Needs a current career (logged otherwise).
class K4RGemUtil {
public:
    static int gems();
    // Adds value (negative to spend); the balance stays within 0 and the largest int. Fires onGemChange
    // when a session exists.
    static void updateGem(int value, bool save);
};
