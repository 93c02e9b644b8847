/*
 * Routes a request for the current kick to the manager of the game mode, or to a private copy of a
 * scripted level. A forced datum comes before the mode, except in a replay. The managers and the
 * scripted copy hold their kick until reset() drops it, so callers have to reset between kicks to
 * get a new one. resetLevelGenStatics() goes further and also clears the forced datum, the
 * counters and the grids.
 */
#include "levelgen/LevelDataGenerator.h"

#include "core/KickSession.h"
#include "levelgen/CoinKickLevelManager.h"
#include "levelgen/DartKickLevelManager.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/FreeKickLevelManager.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/PlayerPosFor1v1.h"
#include "levelgen/PlayerPosFor1v1Pass.h"
#include "levelgen/PlayerPosFor1v1PassFar.h"
#include "levelgen/PlayerPosForChipShot.h"
#include "levelgen/PlayerPosForCornor.h"
#include "levelgen/PlayerPosForNormal.h"
#include "levelgen/PlayerPosForPass.h"
#include "levelgen/PlayerPosForSidePass.h"
#include "levelgen/PracticeLevelManager.h"
#include "levelgen/TrainingLevelManager.h"

KickLevelData* LevelDataGenerator::data() {
    // The caller gets the forced object itself, not a copy, so a change made during one kick is
    // still there in the next. A replay skips this and ends in the default case with null.
    if (forced && KickSession::mode != KickGameMode::REPLAY) return &*forced;
    switch (KickSession::mode) {
        case KickGameMode::TUTO:
        case KickGameMode::FIRST_KICK:
            return scriptedLevel();
        case KickGameMode::LEAGUE:
        case KickGameMode::TEST_LEAGUE:
        case KickGameMode::EVENTS:
            return LeagueLevelManager::getData();
        case KickGameMode::DART_KICK:
            return DartKickLevelManager::getData();
        case KickGameMode::COIN_KICK:
            return CoinKickLevelManager::getData();
        case KickGameMode::FREE_KICK:
            return FreeKickLevelManager::getData();
        case KickGameMode::TRAINING:
            return TrainingLevelManager::getData();
        default:
            return nullptr;
    }
}

KickLevelData* LevelDataGenerator::scriptedLevel() {
    const int level = KickSession::level();
    // A new level number starts a new kick even without a reset.
    if (!scripted || scriptedNumber != level) {
        // A missing level empties the copy and returns null. The empty copy makes the next call
        // look again, even for the same number.
        const KickLevelData* stored = LevelConfProxy::instance().getDataByLevel(level);
        if (!stored) {
            scripted.reset();
            return nullptr;
        }
        // Assigned by value, so changes during the kick stay out of the shared table.
        scripted = *stored;
        scriptedNumber = level;
    }
    return &*scripted;
}

// The forced datum is left alone here, because it has to survive the reset before each kick.
void LevelDataGenerator::reset() {
    LeagueLevelManager::reset();
    DartKickLevelManager::reset();
    TrainingLevelManager::reset();
    FreeKickLevelManager::reset();
    CoinKickLevelManager::reset();
    scripted.reset();
}

void resetLevelGenStatics() {
    LevelDataGenerator::reset();
    LevelDataGenerator::clearForced();
    LeagueLevelManager::resetStatics();
    CoinKickLevelManager::resetStatics();
    DartKickLevelManager::resetStatics();
    FreeKickLevelManager::resetStatics();
    PracticeLevelManager::reset();
    // The grids are static and fitted to the screen size, so they have to be emptied before a new
    // size can take effect.
    PlayerPosForNormal::resetGrids();
    PlayerPosForChipShot::resetGrids();
    PlayerPosFor1v1::resetGrids();
    PlayerPosFor1v1Pass::resetGrids();
    PlayerPosFor1v1PassFar::resetGrids();
    PlayerPosForCornor::resetGrids();
    PlayerPosForPass::resetGrids();
    PlayerPosForSidePass::resetGrids();
    DifficultyUtil::resetStatics();
}
