#pragma once
#include <cstdint>

namespace engine {
class World;
}

inline constexpr const char* kKickBenchScene = "KickBench";
// The same with more field players, for the cost of each added body.
inline constexpr const char* kKickBenchMoreScene = "KickBench+11";

// A developer scene for measuring a kick's frame: the kick scene's session, pitch, goal and ball, 22
// field players running to and fro and watching the ball (a third of them striking in turn), a keeper
// diving, and the ball struck into the goal again and again. Every route and turn comes from one seed.
struct KickBench {
    static constexpr std::uint64_t seed = 20170901;
    static constexpr int fieldPlayers = 22;
    static constexpr int morePlayers = 11;
    static constexpr float shotEvery = 3.0f;  // seconds
    static constexpr float firstShotAt = 0.5f;
    static constexpr float strikeEvery = 6.0f;  // each striker's own turn comes round this often
};

void buildKickBench(engine::World& world);
void buildKickBenchMore(engine::World& world);
