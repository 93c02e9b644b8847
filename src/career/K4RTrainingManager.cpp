/*
 * Reads and writes the training stars as one list on the current career record, where index i
 * holds level i + 1. The list grows here by one entry at its end, so its length alone tells how
 * far the player is, and the next level and its group both derive from it. Without a record, reads
 * see no progress and an update does nothing.
 */
#include "career/K4RTrainingManager.h"

#include <algorithm>
#include <cstdint>

#include "career/K4RGlobalCookie.h"
#include "career/WalletMath.h"

namespace {

const std::vector<int>* stars() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? &record->traningList : nullptr;
}

}  // namespace

int K4RTrainingManager::currentLevel() {
    const std::vector<int>* list = stars();
    return (list ? static_cast<int>(list->size()) : 0) + 1;
}

int K4RTrainingManager::getStar(int level) {
    const std::vector<int>* list = stars();
    if (!list || level < 1 || level > static_cast<int>(list->size())) return 0;
    return (*list)[static_cast<std::size_t>(level - 1)];
}

// Groups count from 0: group 1 sums levels 21 to 40, and levels not reached add 0.
int K4RTrainingManager::getAllStarsOfGroup(int group) {
    int sum = 0;
    for (int level = group * LEVELS_PER_GROUP + 1; level <= group * LEVELS_PER_GROUP + LEVELS_PER_GROUP;
         ++level)
        sum += getStar(level);
    return sum;
}

int K4RTrainingManager::groupDex() {
    // With 100 levels done the next level is 101, which divides to group 5, so the clamp holds it
    // at 4.
    return std::clamp((currentLevel() - 1) / LEVELS_PER_GROUP, 0, 4);
}

int K4RTrainingManager::updateTraning(int level, int star) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    std::vector<int>& list = record->traningList;
    const int i = level - 1;
    const int n = static_cast<int>(list.size());
    int gained = 0;
    if (i > n || i < 0) {
        engine::Log::error("can't set traning " + std::to_string(i));
    } else if (i < n) {
        int& stored = list[static_cast<std::size_t>(i)];
        if (star > stored) {
            gained = star - stored;
            stored = star;
        }
    } else if (star > 0) {
        // Only the level right after the list gets here; a run without stars leaves it
        // uncompleted.
        list.push_back(star);
        gained = star;
    }
    // Going from 1 star to 3 gains 2, so 40 experience. A refused or unimproved run adds 0.
    record->trainingExp = addClamped(record->trainingExp, static_cast<std::int64_t>(gained) * STAR_EXP);
    K4RGlobalCookie::saveCurrentLeague();
    return gained;
}
