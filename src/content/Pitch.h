#pragma once

namespace engine {
class World;
}

// The lit pitch every football scene stands on: sun, grass with its ground collider, white markings.
void buildPitch(engine::World& world);
