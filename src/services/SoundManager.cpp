#include "services/SoundManager.h"

void SoundManager::playSound(std::string_view clip, float volume) {
    if (SoundManager* manager = instance()) manager->play(clip, volume);
}

void SoundManager::play(std::string_view, float) {}

void SoundManager::awake() {
    if (!_instance) _instance = this;
}

void SoundManager::onDestroy() {
    if (_instance == this) _instance.reset();
}
