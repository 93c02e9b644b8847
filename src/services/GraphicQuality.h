#pragma once

// The graphics grade (the preference "graphicQuality": 1 low, 2 medium, 3 high; 3 when never set) and
// the switches it gives. Each switch reads the grade when asked.
class GraphicQuality {
public:
    static constexpr int LOW = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HIGH = 3;
    static constexpr const char* PREFERENCE = "graphicQuality";

    static int grade();

    // The rules for any grade, the stored one or another.
    static bool havePostProcess(int grade) { return grade == HIGH; }
    static bool haveFastAA(int grade) { return grade == HIGH; }
    static bool haveDynamicShadow(int grade) { return grade != LOW; }
    static bool haveDynamicSoftShadow(int grade) { return grade == HIGH; }
    static bool haveOpponentKitNumber(int grade) { return grade != LOW && grade != MEDIUM; }
    static bool recieveShadow(int grade) { return grade != LOW && grade != MEDIUM; }

    static bool havePostProcess() { return havePostProcess(grade()); }
    static bool haveFastAA() { return haveFastAA(grade()); }
    static bool haveDynamicShadow() { return haveDynamicShadow(grade()); }
    static bool haveDynamicSoftShadow() { return haveDynamicSoftShadow(grade()); }
    static bool haveOpponentKitNumber() { return haveOpponentKitNumber(grade()); }
    static bool recieveShadow() { return recieveShadow(grade()); }
};
