/*
 * Ends a kick of the coin run by booking the chance, waiting, then loading the next kick or paying
 * out the run. A goal through a coin is free and leaves the chances as they were. Both outcomes
 * end in the same guarded step, since the difference between them is already booked by then.
 */
#include "kick/HandleEndOfKickCoin.h"

#include "career/K4RSideModeRuns.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "levelgen/LevelDataGenerator.h"
#include "services/AM.h"
#include "ui/match/MiniGameResultView.h"

namespace {

bool bullEyeGoal() {
    const KickSession* session = KickSession::instance();
    return session && session->isWin() && session->hitBullEyeForArcade;
}

}  // namespace

HandleEndOfKickCoin* HandleEndOfKickCoin::create() {
    return make<HandleEndOfKickCoin>("HandleEndOfKickCoin");
}

void HandleEndOfKickCoin::start() {
    startRoutine(afterOneFrame());
}

engine::Routine HandleEndOfKickCoin::afterOneFrame() {
    // A coin sets hitBullEyeForArcade from its own late update once the win is known, so the flag
    // is read a frame later.
    co_await engine::nextFrame();
    const bool free = bullEyeGoal();
    // Booked before the delay, so handle must not count the chance again.
    if (K4RKickCoinMatch* run = K4RKickCoinMatch::instance(); run && !free) {
        run->usedChances += 1;
        run->invalidate();
    }
    invoke(
        "end", [this, free] { free ? onWin() : onLose(); }, HANDLE_DELAY);
}

void HandleEndOfKickCoin::onWin() {
    handle();
}

void HandleEndOfKickCoin::onLose() {
    handle();
}

void HandleEndOfKickCoin::handle() {
    guarded([this] {
        LevelDataGenerator::reset();
        K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
        // The chance is already counted here: with 5 in total, 4 used loads another kick and 5
        // used ends the run. Without a run it goes straight to the result.
        if (run && run->usedChances < run->totalChances) {
            loadSceneByName(SceneNames::KICK_SCENE);
            return;
        }
        // The arcade's wait, the best and the run's coins in one save.
        KickCoinResultView::payRun();
        AM::instance().logEvent("kickCoin_done", run ? run->points : 0);
        destroySelf();
        KickCoinResultView::create();
    });
}
