/*
 * Plays each hit sound at once through the sound manager and, when a replay recorder exists, hands
 * it the name and volume to record, which the short form takes from the played sound.
 */
#include "core/KickSound.h"

#include "core/K4RReplayManager.h"
#include "services/SoundManager.h"

void KickSound::playSound(std::string_view clip, float volume) {
    playSound(clip, volume, clip, volume);
}

void KickSound::playSound(std::string_view clip, float volume, std::string_view recordedClip,
                          float recordedVolume) {
    SoundManager::playSound(clip, 0, volume, 1);
    if (K4RReplayManager* recorder = K4RReplayManager::instance())
        recorder->addSound(recordedClip, recordedVolume);
}
