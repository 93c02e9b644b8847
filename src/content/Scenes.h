#pragma once

namespace engine {
class World;
}

// The scene the game opens when no --scene is given.
inline constexpr const char* kDefaultScene = "PitchPreview";

// Registers every scene the game can load by name, and the templates they are built from.
void registerScenes(engine::World& world);
