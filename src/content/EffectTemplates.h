#pragma once

namespace engine {
class World;
}

// The flash of a player getting the ball: a thin bright disc on the ground.
inline constexpr const char* kGetBallEffectTemplate = "prefabs/GetBallEffect";
// Shown once in the goal mouth when a kick is won (the kick scene's ShowEffectWhenGoal): a flash, a ring
// and gold stars that swell and fade.
inline constexpr const char* kGoalEffectTemplate = "prefabs/GoalEffect";
// A flat square for the developer formation view.
inline constexpr const char* kGridCellTemplate = "prefabs/GridCell";

// Also the scorer's knee-slide mark on the grass (SlideTrail, "prefabs/SlideTrail"): a thin strip whose
// "scale" child stretches along local z from the trail's origin, hidden until the trail shows it.
void registerEffectTemplates(engine::World& world);
