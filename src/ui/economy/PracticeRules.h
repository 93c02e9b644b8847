#pragma once

struct K4RGlobalStatusVO;

// What a tap on a training level does.
enum class TrainingStart { NOTHING, TOO_MANY, ENERGY_SHOP, START };
// A training level cell's background.
enum class TrainingLook { DONE, GOOD, BAD };

// The rules of the arcade panel and the training list, as plain functions of the career's numbers.
namespace PracticeRules {

inline constexpr int ARCADE_EVERY = 5;  // league matches between two arcade runs

constexpr bool arcadeOpen(int played, int lastDartKickRound) {
    return played - lastDartKickRound > ARCADE_EVERY - 1;
}
constexpr int matchesToArcade(int played, int lastDartKickRound) {
    return lastDartKickRound - played + ARCADE_EVERY;
}

// Group g needs g + 1 full stars of the career's club; the first group never locks.
constexpr bool groupLocked(int group, int clubHalfStars) {
    return group >= 1 && clubHalfStars < 2 * group + 2;
}
// The group the list opens on: the current level's, or the one before it when that is locked.
int scrollGroup(int currentLevel, int clubHalfStars);

constexpr int trainingLimit(bool betterTraining) {
    return betterTraining ? 4 : 2;
}
// The check of a tap on a level; a league match played since the last run starts the count again (the
// record's lastTrainRound and trainNum change then).
TrainingStart trainingStart(int level, int stars, int currentLevel, K4RGlobalStatusVO& record,
                            bool betterTraining, int energy);

TrainingLook look(int level, int stars, int currentLevel);

}  // namespace PracticeRules
