#include "ui/economy/Seams.h"

#include "core/SceneNames.h"
#include "engine/core/Log.h"

void openPrepareMatch(const K4REventMatchVO*, const K4RFreeKickMatchVO*) {
    engine::Log::warning("PrepareMatchView: the match preparation screen is not in yet");
}

void openPlayerLevel(int) {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}
