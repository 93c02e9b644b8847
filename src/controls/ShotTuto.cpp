/*
 * Reads the kick's tutorial step from the level data; missing data counts as step 0.
 */
#include "controls/ShotTuto.h"

#include "core/KickSession.h"
#include "levelgen/LevelDataGenerator.h"

int ShotTuto::step() {
    const KickLevelData* data = LevelDataGenerator::data();
    return data ? data->tuto : 0;
}

bool ShotTuto::isTutoKick() {
    return !KickSession::playingRecording() && step() != 0;
}
