/*
 * Offers the instant replay once the kick has ended, for 5.5 seconds after a goal and 2 after a
 * miss; if it is declined, a goal reloads the scene with fresh level data and a miss rewinds the
 * same kick.
 */
#include "kick/HandleEndOfTestLeagueKick.h"

#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/Ref.h"
#include "levelgen/LevelDataGenerator.h"
#include "ui/replay/ReplayCDView.h"

HandleEndOfTestLeagueKick* HandleEndOfTestLeagueKick::create() {
    return make<HandleEndOfTestLeagueKick>("HandeEndOfTestLeagueKick");
}

void HandleEndOfTestLeagueKick::start() {
    const bool won = kickWon();
    engine::Ref<HandleEndOfTestLeagueKick> self(this);
    // The answer comes after start() has returned, so the callback holds a Ref and drops the
    // answer once this handler is gone.
    ReplayCDView::create(won ? reloadTimeForWin : reloadTimeForLose, [self, won](bool replay) {
        if (!self) return;
        if (replay) {
            KickSession::isReplay = true;
            loadSceneByName(SceneNames::KICK_SCENE);
        } else if (won) {
            self->onWin();
        } else {
            self->onLose();
        }
    });
}

void HandleEndOfTestLeagueKick::onWin() {
    guarded([] {
        LevelDataGenerator::reset();
        loadSceneByName(SceneNames::KICK_SCENE);
    });
}

void HandleEndOfTestLeagueKick::onLose() {
    guarded([this] {
        rewind();
        destroySelf();
    });
}
