#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// One arrow of the dribble talent's offer: a soft ring at the feet (first child, it swells when chosen)
// and a flat arrow along the object's forward axis with its tap collider (second child).
engine::GameObject* buildDribbleTalentDirIndicator(engine::World& world);
// The glow round a ball that the ball-drop talent pulls down.
engine::GameObject* buildBallDropEffect(engine::World& world);
