/*
 * Moves the tutorial along its scripted levels, with the level number in KickSession carrying the
 * progress from one scene load to the next. A goal raises it and reloads the kick scene, or closes
 * the tutorial at the last level; a miss rewinds the kick on the same level. Each result is logged
 * with its revive count.
 */
#include "kick/HandleEndOfTutoKick.h"

#include <string>

#include "career/Cookie.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "levelgen/LevelDataGenerator.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/tutorial/TutoAlert.h"

namespace {

void logSuccess(int level) {
    AM::instance().logEvent("tuto_success_" + std::to_string(level), HandleEndOfTutoKick::reviveTime());
}

}  // namespace

HandleEndOfTutoKick* HandleEndOfTutoKick::create() {
    return make<HandleEndOfTutoKick>("HandleEndOfTutoKick");
}

void HandleEndOfTutoKick::start() {
    invoke(
        "end", [this] { kickWon() ? onWin() : onLose(); }, HANDLE_DELAY);
}

void HandleEndOfTutoKick::onWin() {
    guarded([this] {
        LevelDataGenerator::reset();
        const int level = KickSession::level();
        // Levels 100 and 101 load 101 and 102; a goal on 102 takes the other branch.
        if (level < LAST_LEVEL) {
            logSuccess(level);
            KickSession::setLevel(level + 1);
            loadSceneByName(SceneNames::KICK_SCENE);
        } else {
            // Saved before the return to the start scene, whose router would otherwise send the
            // player into the tutorial again.
            Cookie::setIsTutoDone(true);
            logSuccess(level);
            finishTuto();
        }
        destroySelf();
    });
}

void HandleEndOfTutoKick::finishTuto() {
    AM::instance().logEvent("tuto_end");
    // The callbacks capture nothing of the handler, which is destroyed right after this call while
    // the alert is still open.
    TutoAlert::create(LM::getText("tutoDone"), [] {
        if (GPlay* games = GPlay::instance()) games->unlockAchivement(Achievements::FINISH_TUTO);
        DelayCall::call([] { loadSceneByName(SceneNames::INIT_SCENE); }, BACK_TO_START_DELAY);
    });
}

void HandleEndOfTutoKick::onLose() {
    guarded([this] {
        rewind();
        AM::instance().logEvent("tuto_lose_" + std::to_string(KickSession::level()), reviveTime());
        destroySelf();
    });
}
