#pragma once

namespace engine {
class World;
}

inline constexpr const char* kPitchPreviewScene = "PitchPreview";

// A developer view of the pitch: grass, the white markings, a goal with its net and
// the ball on its spot, lit by the sun and seen from behind the ball.
void buildPitchPreview(engine::World& world);
