#pragma once

// The nine talents by id, as the talent table numbers them.
struct TalentsID {
    static constexpr int BULLET_TIME = 1;
    static constexpr int FREE_REWIND = 2;
    static constexpr int BETTER_TRAINING = 3;
    static constexpr int PASS_GET_COINS = 4;
    static constexpr int BALL_DROP = 5;
    static constexpr int NEIGOTIATE_EXPERT = 6;
    static constexpr int MORE_ENERGY = 7;
    static constexpr int DIRBBLE_EXPERT = 8;
    static constexpr int FASTER = 9;
};
