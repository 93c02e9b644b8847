/*
 * Keeps one line of text per side-mode kick in step with the run it belongs to. Each display
 * subscribes to its run's change handler at start, redraws on every change, and unsubscribes when
 * destroyed. The two templates hold that shared life cycle, and each refresh reads the run's
 * current numbers afresh.
 */
#include "ui/KickModeViews.h"

#include <string>

#include "career/K4RSideModeRuns.h"

namespace {

// Shows the run's line and follows its changes while the display lives.
template <class Run, class View>
void follow(View& view, engine::Event<>::Token& token) {
    // The handler captures the view by reference, so it must be removed before the view is gone;
    // each onDestroy does this through leave. The first refresh is called directly because the
    // handler reports only later changes. With no run, the token stays 0 and refresh sets no text.
    if (Run* run = Run::instance()) token = run->onChangedHandler.add([&view] { view.refresh(); });
    view.refresh();
}

template <class Run>
void leave(engine::Event<>::Token token) {
    if (Run* run = Run::instance()) run->onChangedHandler.remove(token);
}

// For example, "Darts", 30, 2 and 5 give "Darts: 30 points, chance 2 of 5".
std::string line(const char* name, int points, int used, int total) {
    return std::string(name) + ": " + std::to_string(points) + " points, chance " + std::to_string(used) +
           " of " + std::to_string(total);
}

}  // namespace

DartKickUI* DartKickUI::create() {
    return open<DartKickUI>("DartKickUI");
}
void DartKickUI::start() {
    follow<K4RKickDartMatch>(*this, _token);
}
void DartKickUI::onDestroy() {
    leave<K4RKickDartMatch>(_token);
}
void DartKickUI::refresh() {
    if (const K4RKickDartMatch* run = K4RKickDartMatch::instance())
        setText(line("Darts", run->points, run->usedChances, run->totalChances));
}

CoinKickUI* CoinKickUI::create() {
    return open<CoinKickUI>("CoinKickUI");
}
void CoinKickUI::start() {
    follow<K4RKickCoinMatch>(*this, _token);
}
void CoinKickUI::onDestroy() {
    leave<K4RKickCoinMatch>(_token);
}
void CoinKickUI::refresh() {
    if (const K4RKickCoinMatch* run = K4RKickCoinMatch::instance())
        setText(line("Coins", run->points, run->usedChances, run->totalChances));
}

TrainingKickUI* TrainingKickUI::create() {
    return open<TrainingKickUI>("TrainingKickUI");
}
void TrainingKickUI::start() {
    follow<K4RTraningMatch>(*this, _token);
}
void TrainingKickUI::onDestroy() {
    leave<K4RTraningMatch>(_token);
}
// A training run counts goals, and these fill the points place of the line.
void TrainingKickUI::refresh() {
    if (const K4RTraningMatch* run = K4RTraningMatch::instance())
        setText(line("Training", run->goals, run->usedChances, run->totalChances));
}
