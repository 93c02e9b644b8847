#pragma once

namespace engine {
class World;
}

// The scene the game opens when no --scene is given: the start-up router.
inline constexpr const char* kDefaultScene = "InitScene";

// Registers every scene the game can load by name, and the templates they are built from.
void registerScenes(engine::World& world);
