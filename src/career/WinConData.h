#pragma once

// A match's chances and the goals that win or draw it.
struct WinConData {
    int totalChances = 0;
    int winGolas = -1;
    int drawGolas = -1;

    bool noDraw() const { return winGolas == drawGolas; }
    bool operator==(const WinConData&) const = default;
};
