/*
 * Ends the first-run kick along one of two ways, chosen when the handler starts. A win is recorded
 * and leads through a closing view to the initial scene; anything else replays the kick backwards
 * for another try, after a shorter wait.
 */
#include "kick/HandleEndOfFirstKick.h"

#include "career/Cookie.h"
#include "core/SceneNames.h"
#include "services/AM.h"
#include "ui/tutorial/FirstKickDoneView.h"

HandleEndOfFirstKick* HandleEndOfFirstKick::create() {
    return make<HandleEndOfFirstKick>("HandleEndOfFirstKick");
}

void HandleEndOfFirstKick::start() {
    if (kickWon())
        invoke(
            "end", [this] { onWin(); }, reloadTimeForWin);
    else
        invoke(
            "end", [this] { onLose(); }, reloadTimeForLose);
}

void HandleEndOfFirstKick::onWin() {
    // Stored before the view opens, so the first run already counts as done when its callback
    // loads the initial scene.
    Cookie::setIsFirstKickDone(true);
    AM::instance().logEvent("first_kick_done");
    FirstKickDoneView::create([] { loadSceneByName(SceneNames::INIT_SCENE); });
}

void HandleEndOfFirstKick::onLose() {
    // The guard drops this step if a rewind is already running, so a second one is not started
    // over it.
    guarded([this] {
        AM::instance().logEvent("first_kick_lose", reviveTime());
        rewind();
        destroySelf();
    });
}
