#pragma once

namespace engine {
class World;
}

// The flash of a player getting the ball: a thin bright disc on the ground.
inline constexpr const char* kGetBallEffectTemplate = "prefabs/GetBallEffect";
// A flat square for the developer formation view.
inline constexpr const char* kGridCellTemplate = "prefabs/GridCell";

// Also the scorer's knee-slide mark on the grass (SlideTrail, "prefabs/SlideTrail"): a thin strip whose
// "scale" child stretches along local z from the trail's origin, hidden until the trail shows it.
void registerEffectTemplates(engine::World& world);
