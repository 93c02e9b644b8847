#include "ui/economy/Seams.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void openPrepareMatch(const K4REventMatchVO*, const K4RFreeKickMatchVO*) {
    engine::Log::warning("PrepareMatchView: the match preparation screen is not in yet");
}

void openPlayerLevel(int) {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}

void showTeamStars(engine::GameObject* widget, int halfStars) {
    if (auto* t = widget ? widget->getComponentInChildren<engine::Text>(true) : nullptr)
        t->setText(std::to_string(halfStars / 2) + (halfStars % 2 ? ".5" : ""));
}

void startDartKick() {
    engine::Log::warning(
        "InitDartKickMatchCommand: the kick scene's start commands are not reachable from here yet");
}

void startCoinKick() {
    engine::Log::warning(
        "InitCoinKickMatchCommand: the kick scene's start commands are not reachable from here yet");
}

void startTraining(int) {
    engine::Log::warning(
        "InitTrainingMatchCommand: the kick scene's start commands are not reachable from here yet");
}
