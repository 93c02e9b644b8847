#pragma once
#include <cstdint>

// The engine's uniform random source as the game uses it. It stands in until the maths module
// brings engine::Random; then only EngineRandom.cpp changes.
struct EngineRandom {
    // Uniform in [0, 1], both ends included.
    static float value();
    static void initState(std::uint32_t seed);
};
