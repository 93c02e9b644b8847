#pragma once
#include "engine/core/PersistentSingleton.h"

// Training: 100 levels in five groups of 20, each a run of three kicks whose goals become the level's
// stars (best result kept). The stars live in the career record's traningList.
class K4RTrainingManager : public engine::PersistentSingleton<K4RTrainingManager> {
public:
    static constexpr const char* OBJECT_NAME = "K4RTrainingManager";
    static constexpr int MAX_LEVEL = 100;
    static constexpr int LEVELS_PER_GROUP = 20;
    static constexpr int STAR_EXP = 20;  // foot experience a newly earned star gives

    // The next level to play: one past the levels completed.
    static int currentLevel();
    // 0 for a level not completed.
    static int getStar(int level);
    static int getAllStarsOfGroup(int group);
    // (currentLevel - 1) / 20 within 0 and 4.
    static int groupDex();
    // Stores a run's stars for a level and returns the stars gained; their experience waits in the
    // record's trainingExp for a foot, in the same save. A level beyond the next one is refused (logged).
    static int updateTraning(int level, int star);
};
