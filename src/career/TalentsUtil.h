#pragma once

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

// Whether the career has a talent. Only the query the shot controls need, until the talent rules are
// built.
class TalentsUtil {
public:
    // The current career holds that talent's record with Obtained set; false without a career.
    static bool isObtained(TalentsID id);
};
