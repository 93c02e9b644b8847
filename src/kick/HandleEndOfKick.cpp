/*
 * Gives the end-of-kick handlers their shared reading of the session, a way to hold a step until
 * play allows it, and the revive rewind. A guarded step runs in a routine on the handler itself,
 * which checks the session frame by frame.
 */
#include "kick/HandleEndOfKick.h"

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "kick/RebuildAfterReviveCommand.h"
#include "kick/StadiumParts.h"
#include "replay/K4RPlayBackControler.h"

bool HandleEndOfKick::kickWon() {
    const KickSession* session = KickSession::instance();
    return session && session->isWin();
}

int HandleEndOfKick::reviveTime() {
    const KickSession* session = KickSession::instance();
    return session ? session->reviveTime : 0;
}

void HandleEndOfKick::guarded(std::function<void()> step) {
    startRoutine(whenPlaying(std::move(step)));
}

engine::Routine HandleEndOfKick::whenPlaying(std::function<void()> step) {
    for (;;) {
        // Fetched anew after each wait, since the session can go away meanwhile. With no session
        // the step runs at once instead of waiting for good.
        const KickSession* session = KickSession::instance();
        if (session && session->isPlayingBack) co_return;
        if (!session || session->playing()) break;
        co_await engine::nextFrame();
    }
    step();
}

void HandleEndOfKick::rewind() {
    // The rebuild is handed over as a callback, to follow the playback; the other callback
    // supplies the scan-line effect for the camera.
    K4RPlayBackControler::create(
        K4RReplayManager::recording, [] { RebuildAfterReviveCommand().excute(); },
        [](engine::GameObject& camera) -> engine::ScreenEffect* {
            return camera.addComponent<ScreenScanLine>();
        });
}

void HandleEndOfKick::destroySelf() {
    engine::destroy(gameObject());
}
