#pragma once

// The talent ids and the two talent operations the career model needs. The talent screens' unlock rules
// (getAllNewUnlockedTalent, unlockTalent) belong to the talent work and are not here yet.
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

class TalentsUtil {
public:
    // The current career holds that talent's record with Obtained set.
    static bool isObtained(TalentsID id);
    // Marks an unlocked talent obtained, fires onTalentObtained when a session exists, saves when asked;
    // nothing for a talent the career has not unlocked.
    static void obtainTalent(TalentsID id, bool save);
};
