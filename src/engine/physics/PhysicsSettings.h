#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {

// Project-wide physics settings: layer names, the layer collision matrix and
// whether queries hit triggers. Set at start-up; tests reset them.
struct PhysicsSettings {
    static constexpr int kLayerCount = 32;

    std::array<std::string, kLayerCount> layerNames;
    // Bit b of ignore[a] set: layers a and b do not collide (kept symmetric).
    std::array<std::uint32_t, kLayerCount> ignore{};
    bool queriesHitTriggers = true;
    // Bumped on every matrix change so each world can refresh its pairs.
    std::uint64_t matrixRevision = 0;

    PhysicsSettings();
    bool collides(int a, int b) const { return (ignore[a] & (1u << b)) == 0; }

    static PhysicsSettings& get();
    static void reset();
};

}  // namespace engine
