#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits; converts to and from int as query masks do.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The layer index of a name, or -1 for an unknown (or empty) name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
