#pragma once

// Which tutorial step the kick teaches: its level data's step, 0 for none.
struct ShotTuto {
    static int step();
    // A tutorial step on a kick that is not a replay.
    static bool isTutoKick();
};
