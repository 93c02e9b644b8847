#pragma once
#include <cstdint>

#include "core/KickLevelData.h"

namespace engine {
class World;
}

inline constexpr const char* kKickShotScene = "KickShot";

// A developer kick for measuring: "KickScene" built from one fixed free kick (keeper, wall, two
// team-mates, three opponents) in the test league, every draw from one seed, and scripted shot data 0.9 s
// in, which the free kicker strikes over the wall into the goal. The fixed kick stays the run's kick
// until the run ends.
struct KickShot {
    static constexpr std::uint64_t seed = 20171231;
    static KickLevelData levelData();
};

void buildKickShot(engine::World& world);
