#include "ui/ResultViews.h"

#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "core/SceneNames.h"

namespace {

void toHub() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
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
    close();
    if (_next) _next();
}

MatchResultView* MatchResultView::create() {
    MatchResultView* view = open<MatchResultView>("MatchResultView");
    if (!view) return nullptr;
    std::string text = "Match over";
    if (const K4RLeagueMatch* match = K4RLeagueMatch::instance())
        text +=
            ": " + std::to_string(match->goals()) + " goals, " + std::to_string(match->assist()) + " assists";
    view->setUp(text, toHub);
    return view;
}

ExpAddView* ExpAddView::create(bool canInteract) {
    ExpAddView* view = open<ExpAddView>("ExpAddView");
    if (!view) return nullptr;
    view->canInteract = canInteract;
    const K4RTraningMatch* run = K4RTraningMatch::instance();
    view->setUp("Training: " + std::to_string(run ? run->goals : 0) + " goals", toHub);
    return view;
}

FirstKickDoneView* FirstKickDoneView::create(std::function<void()> onClose) {
    FirstKickDoneView* view = open<FirstKickDoneView>("FirstKickDoneView");
    if (view) view->setUp("Well done!", std::move(onClose));
    return view;
}
