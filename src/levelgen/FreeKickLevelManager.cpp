/*
 * Builds one free kick for the current challenge level and keeps it, so repeated calls return the
 * same data until reset clears it. A level change shows only after that.
 */
#include "levelgen/FreeKickLevelManager.h"

#include <algorithm>
#include <vector>

#include "career/K4RFreeKickMatchManager.h"
#include "levelgen/CamRotation.h"
#include "levelgen/LevelRandom.h"

KickLevelData* FreeKickLevelManager::getData() {
    if (data) return &*data;
    const int level = K4RFreeKickMatchManager::currentLevel();
    KickLevelData d;
    d.haveKeeper = true;
    d.playerWallNum = -1;
    d.shootType = getShootType();
    d.kickType = getKickType();
    d.camType = getCamType();
    d.useRandomSideCam = randomBelow(0.85f);
    d.forwardCamType = randomEntry(
        std::vector<ForwardCamType>{ForwardCamType::LEFT, ForwardCamType::RIGHT, ForwardCamType::MIDDLE});
    // Needs camType, which decides the range of the ball's depth.
    setBallPos(d, level);
    // Levels above 2 keep the -1 set earlier.
    if (level < 2) {
        d.playerWallNum = 3;
    } else if (level == 2) {
        d.playerWallNum = 4;
    }
    d.keeperDis = 1;
    data = std::move(d);
    return &*data;
}

CamType FreeKickLevelManager::getCamType() {
    return nextRotationCam(dex);
}

void FreeKickLevelManager::setBallPos(KickLevelData& d, int level) {
    const float x = randomBetween(-0.5f, 0.5f);
    float z = d.camType == CamType::FORWARD ? randomBetween(0.5f, 0.7f) : randomBetween(0.6f, 0.8f);
    // Up to level 4 a forward draw of 0.65 becomes 0.6, and the other cameras, which draw from 0.6
    // up, end at exactly 0.6.
    if (level <= 4) z = std::min(z, 0.6f);
    d.ballPos = {x, 0, z};
}
