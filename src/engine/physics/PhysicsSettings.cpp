#include "engine/physics/PhysicsSettings.h"

namespace engine {

PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
}

PhysicsSettings& PhysicsSettings::get() {
    static PhysicsSettings settings;
    return settings;
}

void PhysicsSettings::reset() {
    std::uint64_t revision = get().matrixRevision;
    get() = PhysicsSettings();
    get().matrixRevision = revision + 1;  // worlds still alive must drop pairs filtered by the old matrix
}

}  // namespace engine
