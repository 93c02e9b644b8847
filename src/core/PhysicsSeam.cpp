/*
 * Holds two replaceable functions and forwards the game's layer and ray queries to them, answering
 * -1 or false while the one needed is empty.
 */
#include "core/PhysicsSeam.h"

#include <utility>

#include "core/Layers.h"

namespace {

PhysicsSeam::LayerLookup& lookupFn() {
    // A function's static is built on first use, so installing works even during other files'
    // static initialisation.
    static PhysicsSeam::LayerLookup fn;
    return fn;
}

PhysicsSeam::Raycast& raycastFn() {
    static PhysicsSeam::Raycast fn;
    return fn;
}

}  // namespace

void PhysicsSeam::setLayerLookup(LayerLookup lookup) {
    lookupFn() = std::move(lookup);
    Layers::clearCache();
}

void PhysicsSeam::setRaycast(Raycast raycast) {
    raycastFn() = std::move(raycast);
}

int PhysicsSeam::layerNumber(std::string_view name) {
    return lookupFn() ? lookupFn()(name) : -1;
}

bool PhysicsSeam::raycast(const engine::Ray& ray, float maxDistance, int layerMask) {
    return raycastFn() && layerMask != 0 && raycastFn()(ray, maxDistance, layerMask);
}
