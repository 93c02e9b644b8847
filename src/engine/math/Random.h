#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A seedable uniform random source (PCG32, implemented here) whose sequence for a seed is the same on every
// run, machine and compiler: it uses only integer and IEEE arithmetic, no library distributions.
// Members are lowerCamelCase like every instance member (range, shuffle); the static facade Random below
// spells them like the well-known engine (Random::Range, Random::Shuffle).
class RandomSource {
public:
    // The whole generator state, to save and restore a sequence (replays, rewinds).
    struct State {
        std::uint64_t state;
        std::uint64_t increment;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomSource(std::uint64_t seed = 0) { initState(seed); }

    // Restarts the sequence of seed.
    void initState(std::uint64_t seed);
    State state() const { return {state_, increment_}; }
    void setState(State s) {
        state_ = s.state;
        increment_ = s.increment | 1u;
    }

    // The next 32 raw bits.
    std::uint32_t nextUInt();
    // Uniform in [0, 1], both ends included (2^24 evenly spaced values from 0 to 1).
    float value();
    // Uniform between min and max, both ends included; min may exceed max.
    float range(float min, float max);
    // Uniform whole number in [min, max), the upper end excluded; min when max <= min.
    int range(int min, int max);
    // Uniform inside (or on) the unit circle, ball; on the unit sphere; a uniform rotation.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    // Fisher-Yates shuffle, every order equally likely.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(range(0, static_cast<int>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint32_t below(std::uint32_t bound);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// The engine's process-wide random source, as the well-known engine's Random: main thread only.
// Seeded from the operating system at start-up (so runs differ); tests and deterministic runs call
// InitState first.
class Random {
public:
    static void InitState(std::uint64_t seed) { source().initState(seed); }
    static RandomSource& source();
    static RandomSource::State state() { return source().state(); }
    static void setState(RandomSource::State s) { source().setState(s); }

    static float value() { return source().value(); }
    static float Range(float min, float max) { return source().range(min, max); }
    static int Range(int min, int max) { return source().range(min, max); }
    static Vector2 insideUnitCircle() { return source().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return source().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return source().onUnitSphere(); }
    static Quaternion rotation() { return source().rotation(); }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        source().shuffle(items);
    }
};

}  // namespace engine
