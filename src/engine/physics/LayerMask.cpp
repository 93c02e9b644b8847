/*
 * Translates between layer names and bit masks using the name table in PhysicsSettings.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = PhysicsSettings::get().layerNames;
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount) return {};
    return PhysicsSettings::get().layerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Each layer sets the bit at its index, so layers 0 and 3 give 1 + 8 = 9; duplicates
        // change nothing.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
