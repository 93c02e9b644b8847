#pragma once

namespace engine {
class World;
}
class KickSceneInit;

// The nine gameplay cameras of the kick scene, in the set-up's slots.
void buildGameplayCameras(engine::World& world, KickSceneInit& init);
