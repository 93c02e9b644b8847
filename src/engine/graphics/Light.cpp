/*
 * Lists lights with their world while they are enabled; allLights() copies the current world's
 * list into a vector of non-owning pointers, which is empty when there is no current world.
 */
#include "engine/graphics/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Light::direction() const {
    return transform()->forward();
}

void Light::onEnable() {
    world().listOf<Light>().add(this);
}

void Light::onDisable() {
    world().listOf<Light>().remove(this);
}

std::vector<Light*> Light::allLights() {
    World* world = World::current();
    if (!world) return {};
    std::vector<Light*> lights;
    for (Component* c : world->listOf<Light>().items())
        lights.push_back(static_cast<Light*>(c));
    return lights;
}

}  // namespace engine
