#pragma once
#include <vector>

#include "engine/math/Random.h"

// The draws of level generation, on the engine's uniform source.

// Between a and b, both ends possible; a may exceed b.
inline float randomBetween(float a, float b) {
    return engine::Random::Range(a, b);
}

// A whole number from a to b, both ends included.
inline int randomWhole(int a, int b) {
    return engine::Random::Range(a, b + 1);
}

// True with probability p: a value between 0 and 1 below p.
inline bool randomBelow(float p) {
    return engine::Random::value() < p;
}

// Each entry with equal chance; the list is never empty where it is used.
template <class T>
T randomEntry(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
