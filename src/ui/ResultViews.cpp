/*
 * Builds the result screens on one shared continue screen. Each create opens its view, composes
 * the text once from the values at that moment, and hands toHub to setUp as the next step.
 * Confirming then closes the screen and loads the career hub.
 */
#include "ui/ResultViews.h"

#include "career/K4RSideModeRuns.h"
#include "core/SceneNames.h"

namespace {

void toHub() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}

std::string outcome(bool won) {
    return won ? "won" : "not won";
}

}  // namespace

void ContinueView::setUp(std::string text, std::function<void()> next) {
    setText(std::move(text) + "\nReturn: continue");
    _next = std::move(next);
}

void ContinueView::readKeys() {
    if (confirmPressed()) clickContinue();
}

void ContinueView::clickContinue() {
    if (closed()) return;
    // Closed before the next step runs, so a repeated click, even one made from within that step,
    // finds the screen closed and does nothing.
    close();
    if (_next) _next();
}

EventMatchResultView* EventMatchResultView::create(bool won, const K4REventMatchVO&) {
    EventMatchResultView* view = open<EventMatchResultView>("EventMatchResultView");
    if (!view) return nullptr;
    view->won = won;
    view->setUp("Event match " + outcome(won), toHub);
    return view;
}

FreeKickMatchResultView* FreeKickMatchResultView::create(bool won, const K4RFreeKickMatchVO& match) {
    FreeKickMatchResultView* view = open<FreeKickMatchResultView>("FreeKickMatchResultView");
    if (!view) return nullptr;
    view->won = won;
    // A lost challenge at level 3 reads "Free-kick challenge 3 not won".
    view->setUp("Free-kick challenge " + std::to_string(match.level) + " " + outcome(won), toHub);
    return view;
}

KickCoinResultView* KickCoinResultView::create() {
    KickCoinResultView* view = open<KickCoinResultView>("KickCoinResultView");
    if (!view) return nullptr;
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    // The points are read once here, so later changes to the run do not reach the text; with no
    // run the screen shows 0.
    view->setUp("Coin kick: " + std::to_string(run ? run->points : 0) + " points", toHub);
    return view;
}

KickDartResultView* KickDartResultView::create() {
    KickDartResultView* view = open<KickDartResultView>("KickDartResultView");
    if (!view) return nullptr;
    const K4RKickDartMatch* run = K4RKickDartMatch::instance();
    view->setUp("Dart kick: " + std::to_string(run ? run->points : 0) + " points", toHub);
    return view;
}
