/*
 * Wires the player page's two buttons to the talent and training screens: awake looks them up by
 * path, and a tap runs the handler bound there.
 */
#include "ui/hub/PlayerPageEntries.h"

#include "career/K4RGlobalCookie.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "services/LM.h"
#include "ui/economy/TalentsView.h"
#include "ui/economy/TrainingView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"

namespace {

// A path without an object or a button is skipped. whileAlive ties the handler to the component's
// life.
void bind(PlayerPageEntries* self, const char* path, void (PlayerPageEntries::*action)()) {
    engine::Transform* t = self->transform()->find(path);
    auto* b = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
    if (b) b->onClick.add(whileAlive(self, [action](PlayerPageEntries& s) { (s.*action)(); }));
}

}  // namespace

void PlayerPageEntries::awake() {
    bind(this, TALENTS_BTN, &PlayerPageEntries::onTalents);
    bind(this, TRAINING_BTN, &PlayerPageEntries::onTraining);
}

void PlayerPageEntries::onTalents() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Seasons count from 0, so 0 is the first season and gets the alert; from 1 on the screen
    // opens.
    if (career->season <= 0) {
        Alert::create(LM::getText("talentSeason"), nullptr, nullptr, false);
        return;
    }
    TalentsView::create(0);
}

void PlayerPageEntries::onTraining() {
    TrainingView::create();
}
