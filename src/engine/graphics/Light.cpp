#include "engine/graphics/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Light::direction() const {
    return transform()->forward();
}

std::vector<Light*> Light::allLights() {
    World* world = World::current();
    if (!world) return {};
    std::vector<Light*> lights = world->findObjectsOfType<Light>();
    std::erase_if(lights, [](const Light* l) { return !l->enabled(); });
    return lights;
}

}  // namespace engine
