#pragma once
#include <cstdint>
#include <vector>

// A random source fixed by its seed: seeds come from positions or indexes, so within one run the same
// situation makes the same choices, while the values come from one table drawn afresh every run.
class Randomor {
public:
    static constexpr int TABLE_SIZE = 200;

    explicit Randomor(int seed);
    // Rounded half to even.
    explicit Randomor(float seed);

    // The shared table, drawn from the engine's random source on first use.
    static std::vector<float>& randomValues();
    // Forgets the table, so the next use draws a new one (a new run of the app).
    static void resetTable();
    static int randomSeed() { return 0; }

    // The next value in [0, 1].
    float random();
    // Between min and max; min may exceed max.
    float Range(float min, float max);
    // In [min, max - 1]; min for an empty range.
    int Range(int min, int max);

private:
    // Wider than int: the magnitude of INT_MIN does not fit in one.
    std::int64_t _seed;
};
