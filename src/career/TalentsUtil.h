#pragma once
#include <vector>

#include "career/K4RHistroyVO.h"
#include "career/K4RTalentStatusVO.h"

// The talent ids, as the talent configuration numbers them.
enum class TalentsID {
    BULLET_TIME = 1,
    FREE_REWIND = 2,
    BETTER_TRAINING = 3,
    PASS_GET_COINS = 4,
    BALL_DROP = 5,
    NEIGOTIATE_EXPERT = 6,
    MORE_ENERGY = 7,
    DIRBBLE_EXPERT = 8,
    FASTER = 9,
};

// What the unlock rules read of a career.
struct TalentUnlockFacts {
    int season = 0;
    int totalGoals = 0;
    int totalAssists = 0;
    int nextTrainingLevel = 1;
    int freeKickLevel = 0;
    int starLevel = 0;
    bool joinedLeagueOfDifficulty3 = false;
    bool joinedClubOfStar6 = false;
};

// The talents of the current career: locked (no record), unlocked (a record, not obtained) and obtained.
// Records are only ever added and marked obtained. Without a current career every query answers false
// or null and nothing changes.
class TalentsUtil {
public:
    static const K4RTalentStatusVO* getTalentStatus(int id);
    static bool isObtained(int id);
    static bool isObtained(TalentsID id) { return isObtained(static_cast<int>(id)); }
    static bool isUnlockedButNotObtained(int id);
    // A record already, or the talent's rule holds; never in the first season.
    static bool isUnlocked(int id);
    // No record yet, but the rule holds.
    static bool isNewUnlocked(int id);
    // The configured talents that are newly unlocked, in configuration order.
    static std::vector<int> getAllNewUnlockedTalent();
    // Adds the record of a talent newly unlocked and tells the session; nothing otherwise.
    static void unlockTalent(int id, bool saveNow);
    // Marks an unlocked talent obtained and tells the session; nothing for one locked or already obtained
    // (obtaining twice must not grant its reward twice).
    static void obtainTalent(int id, bool saveNow);
    static void obtainTalent(TalentsID id, bool saveNow) { obtainTalent(static_cast<int>(id), saveNow); }

    // Some season of the history was played in a league configured at least that difficult.
    static bool isJoinedLeague(int difficulty, const std::vector<K4RHistroyVO>& history);
    // Some season of the history was played for a club configured with at least that star rating.
    static bool isJoinedClub(int star, const std::vector<K4RHistroyVO>& history);

    // The rule of one talent, for a career past its first season and without a record of it.
    static bool unlockedBy(int id, const TalentUnlockFacts& facts);
    // The facts of the current career: its slot's history with the running season appended.
    static TalentUnlockFacts currentFacts();
};
