#include "core/KickSound.h"

#include <string>

#include "core/K4RReplayManager.h"
#include "services/SoundManager.h"

void KickSound::playSound(std::string_view clip, float volume) {
    playSound(clip, volume, clip, volume);
}

void KickSound::playSound(std::string_view clip, float volume, std::string_view recordedClip,
                          float recordedVolume) {
    SoundManager::playSound(clip, 0, volume, 1);
    if (K4RReplayManager* recorder = K4RReplayManager::instance())
        recorder->addEvent(K4RReplayEventData(K4RReplayEventData::SOUND, recorder->lastFrame(),
                                              std::string(recordedClip), recordedVolume));
}
