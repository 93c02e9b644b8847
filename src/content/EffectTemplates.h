#pragma once

namespace engine {
class World;
}

// The flash of a player getting the ball: a thin bright disc on the ground.
inline constexpr const char* kGetBallEffectTemplate = "prefabs/GetBallEffect";
// A flat square for the developer formation view.
inline constexpr const char* kGridCellTemplate = "prefabs/GridCell";

void registerEffectTemplates(engine::World& world);
