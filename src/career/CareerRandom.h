#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Random.h"

// The career's draws, all on the engine's uniform source (seeded by tests through engine::Random).
struct CareerRandom {
    // Uniform in [0, 1], both ends possible.
    static float value() { return engine::Random::value(); }
    // A whole number from a to b, both ends included; a when b < a.
    static int whole(int a, int b) { return engine::Random::Range(a, b + 1); }
    // An index into a list of that size; callers never pass an empty one.
    static std::size_t index(std::size_t size) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(size)));
    }
    template <class T>
    static void shuffle(std::vector<T>& items) {
        engine::Random::Shuffle(items);
    }
};
