/*
 * Builds a dart kick on first request and keeps it until reset. The chances used decide between a
 * free kick and a drop shot; that choice is stored in a shared flag, which the kick type, camera
 * and ball placement then read. Free kicks get a random spot that moves out as the run goes on,
 * while drop shots leave the placement to the corner and side-pass formations.
 */
#include "levelgen/DartKickLevelManager.h"

#include <algorithm>

#include "career/K4RSideModeRuns.h"
#include "engine/math/Mathf.h"
#include "levelgen/CamRotation.h"
#include "levelgen/LevelRandom.h"
#include "levelgen/PlayerPosForCornor.h"
#include "levelgen/PlayerPosForSidePass.h"

KickLevelData* DartKickLevelManager::getData() {
    if (data) return &*data;
    // Without a run in progress, the first kick of a new one.
    const K4RKickDartMatch none;
    const K4RKickDartMatch& run = K4RKickDartMatch::instance() ? *K4RKickDartMatch::instance() : none;
    KickLevelData d;
    d.haveKeeper = false;
    // Set before the calls below, which all depend on it. Used counts of 4, 6 and 8 give a drop
    // shot; 2, 5 and 7 don't.
    _isForDropShot = run.usedChances > 3 && run.usedChances % 2 == 0;
    d.kickType = getKickType();
    d.shootType = getShootType();
    d.camType = getCamType(d.kickType, run.usedChances);
    d.useRandomSideCam = randomBelow(0.85f);
    d.forwardCamType = randomEntry(
        std::vector<ForwardCamType>{ForwardCamType::LEFT, ForwardCamType::RIGHT, ForwardCamType::MIDDLE});
    // Comes last because it reads the kick type and camera chosen above.
    setBallPos(d, run.usedChances, run.totalChances);
    data = std::move(d);
    return &*data;
}

KickType DartKickLevelManager::getKickType() {
    if (!_isForDropShot) return KickType::FREEKICK;
    return randomEntry(std::vector<KickType>{KickType::CORNOR, KickType::SIDELINE, KickType::SIDEPASS});
}

CamType DartKickLevelManager::getCamType(KickType kickType, int used) {
    // Neither the opening kick nor a drop shot moves the rotation counter, so the next free kick
    // goes on where the last one stopped.
    if (used <= 0) return CamType::FORWARD;
    if (_isForDropShot) {
        const bool left = randomBelow(0.5f);
        if (kickType == KickType::SIDEPASS) return left ? CamType::LEFT_SIDE_PASS : CamType::RIGHT_SIDE_PASS;
        return left ? CamType::LEFT_CORNOR : CamType::RIGHT_CORNOR;
    }
    return nextRotationCam(dex);
}

void DartKickLevelManager::setBallPos(KickLevelData& d, int used, int total) {
    if (_isForDropShot) {
        if (d.camType == CamType::LEFT_SIDE_PASS || d.camType == CamType::RIGHT_SIDE_PASS) {
            PlayerPosForSidePass{0, 0, d, 1, false};
        } else {
            // Draws its own corner or side-line camera.
            PlayerPosForCornor{d, 0, 0, d.kickType == KickType::CORNOR, 1};
        }
        // Nobody stands in a dart kick: the formations' last defender goes.
        d.enemeys.clear();
        return;
    }
    // A run without chances counts as just begun rather than dividing by zero.
    const float progress = total > 0 ? static_cast<float>(used) / static_cast<float>(total) : 0.0f;
    const float x = randomBetween(-0.5f, 0.5f);
    // With 5 of 10 chances used the blend gives 0.575 before the random part; near the end 0.7 +
    // 0.2 would be 0.9, which is held at 0.85.
    const float z = std::min(0.85f, engine::Mathf::Lerp(0.45f, 0.7f, progress) + randomBetween(0, 0.2f));
    d.ballPos = {x, 0, z};
}
