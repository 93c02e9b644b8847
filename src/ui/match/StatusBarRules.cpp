/*
 * Turns match numbers into what two marker bars show, without touching the scene.
 */
#include "ui/match/StatusBarRules.h"

#include <algorithm>

// With 5 markers, 4 chances and used going from 1 to 2, marker 0 is grey, 1 is grey and flashes, 2
// and 3 are plain and 4 is hidden.
std::vector<ChanceMarker> chanceMarkers(int markerCount, int totalChances, int oldUsed, int newUsed) {
    std::vector<ChanceMarker> markers(static_cast<std::size_t>(std::max(0, markerCount)));
    for (int i = 0; i < markerCount; ++i) {
        ChanceMarker& m = markers[static_cast<std::size_t>(i)];
        m.shown = i < totalChances;
        if (!m.shown) continue;
        m.grey = i < oldUsed;
        if (newUsed > oldUsed && i >= oldUsed && i < newUsed) m.grey = m.flash = true;
    }
    return markers;
}

namespace {

int shownOf(int wanted) {
    return std::clamp(wanted, 0, StatusSegments::MAX_MARKERS);
}

}  // namespace

// For 10 chances, 7 goals to win and 5 to draw, this gives lose 4, draw 2 and win 4: one marker
// per possible goal.
StatusSegments statusSegments(const WinConData& d) {
    StatusSegments s;
    s.win = shownOf(d.totalChances - d.winGolas + 1);
    s.winShown = d.totalChances >= d.winGolas;
    s.draw = shownOf(d.winGolas - d.drawGolas);
    s.drawShown = d.winGolas > d.drawGolas;
    s.lose = shownOf(d.drawGolas - 1);
    s.loseShown = d.drawGolas >= 2;
    return s;
}

int statusPointerTarget(const std::vector<bool>& markerShown, int goals) {
    const bool anyShown = std::find(markerShown.begin(), markerShown.end(), true) != markerShown.end();
    if (goals <= 0) return anyShown ? -1 : NO_TARGET;
    int count = 0;
    for (std::size_t i = 0; i < markerShown.size(); ++i) {
        // Hidden markers are skipped: if 0 to 3 and 5 to 6 show, 5 goals point to index 5.
        if (markerShown[i] && ++count == goals) return static_cast<int>(i);
    }
    return NO_TARGET;
}
