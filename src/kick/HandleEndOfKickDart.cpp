/*
 * Ends a kick of the dart run after a fixed delay. A win first adds a goal; then both outcomes
 * share one guarded step that uses up a chance and either loads the next kick or pays out and
 * shows the result.
 */
#include "kick/HandleEndOfKickDart.h"

#include "career/K4RSideModeRuns.h"
#include "services/AM.h"
#include "ui/match/MiniGameResultView.h"

HandleEndOfKickDart* HandleEndOfKickDart::create() {
    return make<HandleEndOfKickDart>("HandleEndOfKickDart");
}

void HandleEndOfKickDart::start() {
    // The outcome is read when the delay ends, not when the handler starts.
    invoke(
        "end", [this] { kickWon() ? onWin() : onLose(); }, HANDLE_DELAY);
}

void HandleEndOfKickDart::onWin() {
    if (K4RKickDartMatch* run = K4RKickDartMatch::instance()) run->goals += 1;
    handle();
}

void HandleEndOfKickDart::onLose() {
    handle();
}

void HandleEndOfKickDart::handle() {
    guarded([this] {
        K4RKickDartMatch* run = K4RKickDartMatch::instance();
        // This call also counts the chance, so it must run once per kick. With 10 in total, the
        // kick that raises the count from 9 to 10 ends the run.
        if (playNextChance(run)) return;
        // The arcade's wait, the best and the run's coins in one save.
        KickDartResultView::payRun();
        AM::instance().logEvent("kickDart_done", run ? run->points : 0);
        destroySelf();
        KickDartResultView::create();
    });
}
