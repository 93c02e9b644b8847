#pragma once

namespace engine {
class World;
}

inline constexpr const char* kShootTestScene = "ShootTest";

// A developer scene for the player's shot: a resting ball before the goal and a kicker behind it. Drag
// back from the ball, tap the magnified ball, and the shot flies with the spin the tap gave; then again.
void buildShootTest(engine::World& world);
