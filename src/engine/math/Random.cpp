/*
 * Implements a PCG32 generator and the draws built on it. Numbers, points and rotations all start
 * as 32-bit words from nextUInt, which advances state_, so the count and order of draws are part
 * of what a seed reproduces. Points and rotations use rejection sampling and so consume a varying
 * number of words.
 */
#include "engine/math/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbull;  // PCG32's default stream (odd)

std::uint64_t osSeed() {
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No entropy device: the clock alone.
    }
    return seed;
}

}  // namespace

void RandomSource::initState(std::uint64_t seed) {
    // The seed goes in between two steps whose outputs are dropped, so the multiplier mixes it
    // before a caller sees a number.
    state_ = 0;
    increment_ = kStream;
    nextUInt();
    state_ += seed;
    nextUInt();
}

std::uint32_t RandomSource::nextUInt() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by the old state's top five bits; the mask makes the left shift 0 when rot is
    // 0, as shifting by 32 is undefined.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

// bound must not be zero, which range ensures. For bound 10 the threshold is 2^32 mod 10 = 6, so
// words 0 to 5 are redrawn and the rest split evenly over ten remainders.
std::uint32_t RandomSource::below(std::uint32_t bound) {
    // Rejection of the uneven low end keeps every result equally likely.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = nextUInt();
        if (r >= threshold) return r % bound;
    }
}

float RandomSource::value() {
    std::uint32_t k = nextUInt() >> 8;  // 24 bits
    return static_cast<float>(static_cast<double>(k) / 16777215.0);
}

float RandomSource::range(float min, float max) {
    double t = value();
    auto r = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

int RandomSource::range(int min, int max) {
    if (max <= min) return min;
    // The span can reach 4294967295, too large for int but not for the unsigned type.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + below(span));
}

Vector2 RandomSource::insideUnitCircle() {
    for (;;) {
        Vector2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 RandomSource::insideUnitSphere() {
    for (;;) {
        Vector3 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 RandomSource::onUnitSphere() {
    for (;;) {
        Vector3 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        float s = v.sqrMagnitude();
        // Near-zero vectors are redrawn: scaling them up would magnify the coarse steps of
        // value().
        if (s <= 1.0f && s > 1e-4f) return v / std::sqrt(s);
    }
}

Quaternion RandomSource::rotation() {
    // Uniform in the 4D ball, pushed onto the sphere: uniform over rotations.
    for (;;) {
        Quaternion q{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        float s = Quaternion::Dot(q, q);
        if (s <= 1.0f && s > 1e-4f) return Quaternion::Normalize(q);
    }
}

RandomSource& Random::source() {
    static RandomSource instance(osSeed());
    return instance;
}

}  // namespace engine
