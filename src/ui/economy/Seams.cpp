#include "ui/economy/Seams.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/MatchStarts.h"
#include "ui/career/TeamStars.h"
#include "ui/match/PlayerLevelView.h"
#include "ui/match/PrepareMatchView.h"

void openPrepareMatch(const K4REventMatchVO* eventVO, const K4RFreeKickMatchVO* freekickVO) {
    PrepareMatchView::create(eventVO, freekickVO);
}

void openPlayerLevel(int addedStarPoints) {
    PlayerLevelView::create(addedStarPoints, false, nullptr);
}

void showTeamStars(engine::GameObject* widget, int halfStars) {
    if (!widget) return;
    if (auto* stars = widget->getComponent<TeamStars>()) {
        stars->setStarValue(halfStars);
        return;
    }
    // A cell laid out with a plain label shows the figure.
    if (auto* t = widget->getComponentInChildren<engine::Text>(true))
        t->setText(std::to_string(halfStars / 2) + (halfStars % 2 ? ".5" : ""));
}

void startDartKick() {
    MatchStarts::startDartKick();
}

void startCoinKick() {
    MatchStarts::startCoinKick();
}

void startTraining(int level) {
    MatchStarts::startTraining(level);
}
