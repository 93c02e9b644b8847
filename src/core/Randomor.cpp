#include "core/Randomor.h"

#include <cstdlib>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace {

std::vector<float>& table() {
    static std::vector<float> values;
    return values;
}

}  // namespace

Randomor::Randomor(int seed) : _seed(std::llabs(static_cast<long long>(seed))) {}

Randomor::Randomor(float seed) : Randomor(engine::Mathf::RoundToInt(seed)) {}

std::vector<float>& Randomor::randomValues() {
    std::vector<float>& values = table();
    if (values.empty()) {
        values.reserve(TABLE_SIZE);
        for (int i = 0; i < TABLE_SIZE; ++i)
            values.push_back(engine::Random::value());
    }
    return values;
}

void Randomor::resetTable() {
    table().clear();
}

float Randomor::random() {
    const std::vector<float>& values = randomValues();
    float value = values[static_cast<std::size_t>(_seed % TABLE_SIZE)];
    // A seed beyond the table reads its first value at seed modulo the size, then starts over at 0.
    _seed = _seed + 1 < TABLE_SIZE ? _seed + 1 : 0;
    return value;
}

float Randomor::Range(float min, float max) {
    return min + (max - min) * random();
}

int Randomor::Range(int min, int max) {
    float r = random();
    // An empty range would give max - 1, below min: an index of -1 for Range(0, 0).
    if (max <= min) return min;
    auto span = static_cast<float>(static_cast<std::int64_t>(max) - min);
    std::int64_t v = min + static_cast<std::int64_t>(r * span);
    return v >= max ? max - 1 : static_cast<int>(v);
}
