/*
 * Builds the kick layout for the current training level and keeps it until reset. A first getData
 * call reads the level from the running training match, picks the kick kind, has the league
 * generator produce a layout of that kind, and edits a copy of it with the level's own rules.
 * Later calls return the stored layout, so a change of level shows only after reset.
 */
#include "levelgen/TrainingLevelManager.h"

#include "career/K4RSideModeRuns.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelRandom.h"

namespace {

constexpr KickType CYCLE[7] = {KickType::FREEKICK,    KickType::ONEONONE, KickType::SIDELINE,
                               KickType::CHIPSHOT,    KickType::SIDEPASS, KickType::NORMAL,
                               KickType::ONEONONEPASS};

void clearPlayers(KickLevelData& d) {
    d.friends.clear();
    d.enemeys.clear();
}

}  // namespace

// The cycle restarts every 20 levels, not every 7: level 20 gives index 19 % 7 = 5, NORMAL, and
// level 21 starts again at FREEKICK. Level 0 wraps to index 19 as well.
KickType TrainingLevelManager::cycleKickType(int level) {
    // Levels count from 1; a level below that wraps like the ones above.
    const int inGroup = (((level - 1) % 20) + 20) % 20;
    return CYCLE[inGroup % 7];
}

KickType TrainingLevelManager::getKickType(int level) {
    KickType kind = cycleKickType(level);
    if (kind == KickType::SIDELINE && randomBelow(0.5f)) kind = KickType::CORNOR;
    // The fixed levels come after the random swap so that it cannot change them: level 10 is
    // SIDELINE in the cycle and might have become a corner.
    if (level == 10 || level == 30 || level == 52) kind = KickType::SIDELINE;
    if (level == 23 || level == 72) kind = KickType::CORNOR;
    return kind;
}

// Rules run from top to bottom and later ones win. Both level 2 and the kinds below can empty the
// same lists, which is harmless to repeat.
void TrainingLevelManager::applyLevelOverrides(KickLevelData& d, int level, KickType kind) {
    if (level == 2) {
        d.haveKeeper = false;
        d.enemeys.clear();
        d.useModel = true;
        d.shootType = ShootType::FREE_KICK;
        d.playerWallNum = 3;
    } else if (level == 1) {
        d.haveKeeper = false;
        d.enemeys.clear();
        d.playerWallNum = 0;
        d.ballPos.z = randomBetween(0.45f, 0.6f);
    }
    if (kind == KickType::FREEKICK) d.useModel = true;
    if (kind == KickType::NORMAL || kind == KickType::ONEONONE || kind == KickType::CHIPSHOT) clearPlayers(d);
    if (level <= 7 && kind != KickType::ONEONONEPASS) d.enemeys.clear();
    // Starts at 2 so that level 1, also a FREEKICK, keeps its wall of 0; in practice this reaches
    // levels 8 and 15.
    if (level >= 2 && level <= 20 && kind == KickType::FREEKICK) d.playerWallNum = 3;
    if (level == 17) {
        d.friends.clear();
        d.haveKeeper = false;
    }
    if (level == 23) {
        clearPlayers(d);
        d.haveKeeper = false;
    }
    if (level == 30 || level == 32 || level == 52 || level == 72 || level == 92) {
        clearPlayers(d);
        d.haveKeeper = true;
    }
    if (level == 10) {
        clearPlayers(d);
        d.haveKeeper = false;
    }
}

KickLevelData* TrainingLevelManager::getData() {
    if (data) return &*data;
    const K4RTraningMatch* run = K4RTraningMatch::instance();
    const int level = run ? run->level : 1;
    LevelDataCondition condition;
    condition.forceUseThisKickType = true;
    // Drawn once and reused for the overrides, since a second draw could give a corner where the
    // generator was asked for a side-line kick.
    condition.kickType = getKickType(level);
    KickLevelData d = *LeagueLevelManager::getData(condition);
    applyLevelOverrides(d, level, condition.kickType);
    d.groundID = 1;
    data = std::move(d);
    return &*data;
}
