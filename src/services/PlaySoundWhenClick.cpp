/*
 * Picks the click sound from the two flags; isBtn is tested first, so it wins over isClose.
 */
#include "services/PlaySoundWhenClick.h"

#include "services/SoundManager.h"

void PlaySoundWhenClick::onClick() const {
    if (isBtn)
        SoundManager::playSound(SoundManager::btnClickSound, 0, 1, 1);
    else if (isClose)
        SoundManager::playSound(SoundManager::closeClickSound, 0, 0.65f, 1);
    else
        SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
}
