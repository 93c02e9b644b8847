/*
 * Watches the kick session in the late step and plays the sounds of a win or a loss, chosen by
 * game mode. playedSound closes the check once an outcome is found, and the revive handler
 * registered in start opens it again.
 */
#include "core/PlayWinOrLoseSound.h"

#include "services/SoundManager.h"

void PlayWinOrLoseSound::start() {
    if (KickSession::playingRecording()) {
        setEnabled(false);
        return;
    }
    session_ = KickSession::instance();
    if (KickSession* session = session_.get()) {
        // The handler holds a reference it can test, so it does nothing if the component is gone.
        engine::Ref<PlayWinOrLoseSound> self(this);
        onRevive_ = session->onReviveHandler.add([self] {
            if (PlayWinOrLoseSound* me = self.get()) me->playedSound = false;
        });
    }
}

void PlayWinOrLoseSound::lateUpdate() {
    KickSession* session = session_.get();
    if (playedSound || !session || KickSession::playingRecording()) return;
    const KickGameMode mode = KickSession::mode;
    // A mini-game win plays nothing here, yet still counts as handled.
    if (session->isWin()) {
        if (isPractice(mode)) {
            SoundManager::playSound(SoundManager::tutoGoalSound, 0, 1, 1);
        } else if (!isMiniGame(mode)) {
            SoundManager::playSound(SoundManager::cheerSound, 0, 1, 1);
            SoundManager::playSound(SoundManager::goalSound, 0, 0.5f, 1);
        }
    } else if (session->isLose()) {
        if (isPractice(mode) || isMiniGame(mode))
            SoundManager::playSound(SoundManager::tutoMissSound, 0, 0.6f, 1);
        else
            SoundManager::playSound(SoundManager::disappointSound, 0, 1, 1);
    } else {
        // Still undecided: the flag stays clear so the next frame looks again.
        return;
    }
    playedSound = true;
}

void PlayWinOrLoseSound::onDestroy() {
    if (KickSession* session = session_.get()) session->onReviveHandler.remove(onRevive_);
}
