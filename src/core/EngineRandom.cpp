#include "core/EngineRandom.h"

#include <random>

namespace {

std::mt19937& source() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

float EngineRandom::value() {
    // 2^24 + 1 evenly spaced floats, so that 0 and 1 can both come up and each is exact.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
    return static_cast<float>(pick(source())) / static_cast<float>(kSteps);
}

void EngineRandom::initState(std::uint32_t seed) {
    source().seed(seed);
}
