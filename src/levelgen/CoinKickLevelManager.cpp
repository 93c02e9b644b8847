/*
 * Builds a coin kick on first request from the run's points and random draws, then returns the
 * same one until reset.
 */
#include "levelgen/CoinKickLevelManager.h"

#include <algorithm>

#include "career/K4RSideModeRuns.h"
#include "engine/math/Mathf.h"
#include "levelgen/CamRotation.h"
#include "levelgen/LevelRandom.h"

KickLevelData* CoinKickLevelManager::getData() {
    // Keeps repeated calls from drawing new values or moving the camera rotation on.
    if (data) return &*data;
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    const int points = run ? run->points : 0;
    KickLevelData d;
    d.haveKeeper = false;
    d.shootType = getShootType();
    d.kickType = getKickType();
    d.camType = getCamType(points);
    d.useRandomSideCam = randomBelow(0.85f);
    d.forwardCamType = ForwardCamType::MIDDLE;
    setBallPos(d, points);
    data = std::move(d);
    return &*data;
}

CamType CoinKickLevelManager::getCamType(int points) {
    if (points < 3) return CamType::FORWARD;
    return nextRotationCam(dex);
}

void CoinKickLevelManager::setBallPos(KickLevelData& d, int points) {
    const float x = randomBetween(-0.4f, 0.4f);
    // At 5 points the blend gives 0.365; adding up to 0.2 could reach 0.565, which is held at
    // 0.55.
    const float z = std::min(0.55f, engine::Mathf::Lerp(0.28f, 0.45f, static_cast<float>(points) / 10.0f) +
                                        randomBetween(0, 0.2f));
    d.ballPos = {x, 0, z};
}
