#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

// The replay cameras of "KickScene" (nine kinds, the back camera placed twice) with their placements, under
// the scene's "Cameras" object, each following the ball. Built inactive and woken together, so each finds its
// placement when it wakes.
void buildReplayCams(engine::World& world, engine::Transform& cameras, engine::Transform* ball);
