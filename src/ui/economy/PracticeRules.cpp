/*
 * Works out where the training list opens, what a tap on a level leads to and how a level looks.
 * Only trainingStart() writes to the career record, and it only restarts the count; it doesn't add
 * the new run.
 */
#include "ui/economy/PracticeRules.h"

#include <algorithm>

#include "career/K4RGlobalStatusVO.h"
#include "career/K4RTrainingManager.h"

namespace PracticeRules {

int scrollGroup(int currentLevel, int clubHalfStars) {
    int group = (currentLevel - 1) / K4RTrainingManager::LEVELS_PER_GROUP;
    // Steps back one group at most. Group 2 needs 6 half stars, so with 5 the list opens on group
    // 1.
    if (group >= 1 && groupLocked(group, clubHalfStars)) --group;
    return std::clamp(group, 0, 4);
}

TrainingStart trainingStart(int level, int stars, int currentLevel, K4RGlobalStatusVO& record,
                            bool betterTraining, int energy) {
    if (stars >= 3 || level > currentLevel) return TrainingStart::NOTHING;
    if (record.lastTrainRound != record.playedTotalLeagueMatchs) {
        record.lastTrainRound = record.playedTotalLeagueMatchs;
        record.trainNum = 0;
    }
    // The limit is checked before the energy, so a player short of both gets TOO_MANY.
    if (record.trainNum >= trainingLimit(betterTraining)) return TrainingStart::TOO_MANY;
    if (energy <= 0) return TrainingStart::ENERGY_SHOP;
    return TrainingStart::START;
}

TrainingLook look(int level, int stars, int currentLevel) {
    if (stars >= 3) return TrainingLook::DONE;
    return level <= currentLevel ? TrainingLook::GOOD : TrainingLook::BAD;
}

}  // namespace PracticeRules
