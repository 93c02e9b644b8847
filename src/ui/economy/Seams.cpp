#include "ui/economy/Seams.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/MatchStarts.h"
#include "ui/match/PlayerLevelView.h"
#include "ui/match/PrepareMatchView.h"

void openPrepareMatch(const K4REventMatchVO* eventVO, const K4RFreeKickMatchVO* freekickVO) {
    PrepareMatchView::create(eventVO, freekickVO);
}

void openPlayerLevel(int addedStarPoints) {
    PlayerLevelView::create(addedStarPoints, false, nullptr);
}

// The event cells show team strength as a figure; the tables' star row has no place in their layout yet.
void showTeamStars(engine::GameObject* widget, int halfStars) {
    if (auto* t = widget ? widget->getComponentInChildren<engine::Text>(true) : nullptr)
        t->setText(std::to_string(halfStars / 2) + (halfStars % 2 ? ".5" : ""));
}

void startDartKick() {
    MatchStarts::startDartKick();
}

void startCoinKick() {
    MatchStarts::startCoinKick();
}

bool startTraining(int level) {
    return MatchStarts::startTraining(level);
}
