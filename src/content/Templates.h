#pragma once

namespace engine {
class World;
}

// Registers every object template the game instantiates by asset path.
void registerTemplates(engine::World& world);
