/*
 * Opens the event result screen and supplies its awards. The result and match are filled in after
 * loading, and a failed load returns null.
 */
#include "ui/economy/EventMatchResultView.h"

#include "ui/economy/EconomyLayouts.h"

EventMatchResultView* EventMatchResultView::create(bool isWin, const K4REventMatchVO& match) {
    EventMatchResultView* view = EconomyLayouts::create<EventMatchResultView>(LAYOUT);
    if (!view) return nullptr;
    view->isWin = isWin;
    view->match = match;
    return view;
}

ChallengeResultView::Awards EventMatchResultView::awards() const {
    return {match.awardGems, match.awardCoins, match.awardStarPoints, match.level};
}
