/*
 * Keeps shader values by name in one map per type, and wraps such a set as a block of overrides.
 * The block's setters replace the value stored under a name, its getters share one lookup that
 * gives nullopt for an unknown name, and properties() exposes the whole set by reference. Since
 * the types have separate maps, one name can hold a float and a colour at the same time.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

// Named shader values: what a material holds and what a property block overrides.
struct MaterialProperties {
    // std::less<> lets find() take a string_view directly, so a lookup builds no temporary string.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;

    bool empty() const { return floats.empty() && ints.empty() && colors.empty() && textures.empty(); }
    void clear() { *this = {}; }
};

template <class Map>
auto findProperty(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type> {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// Per-renderer overrides of a material's values, without copying the material.
class MaterialPropertyBlock {
public:
    // operator[] needs a real std::string key, so a set builds one even when the name is already
    // there.
    void setFloat(std::string_view name, float value) { props_.floats[std::string(name)] = value; }
    void setInt(std::string_view name, int value) { props_.ints[std::string(name)] = value; }
    void setColor(std::string_view name, Color value) { props_.colors[std::string(name)] = value; }
    void setTexture(std::string_view name, std::shared_ptr<Texture2D> value) {
        props_.textures[std::string(name)] = std::move(value);
    }
    std::optional<float> getFloat(std::string_view name) const { return findProperty(props_.floats, name); }
    std::optional<int> getInt(std::string_view name) const { return findProperty(props_.ints, name); }
    std::optional<Color> getColor(std::string_view name) const { return findProperty(props_.colors, name); }
    std::shared_ptr<Texture2D> getTexture(std::string_view name) const {
        // An absent name and a name set to null both read as null here; only properties() tells
        // them apart.
        return findProperty(props_.textures, name).value_or(nullptr);
    }
    bool isEmpty() const { return props_.empty(); }
    void clear() { props_.clear(); }
    const MaterialProperties& properties() const { return props_; }

private:
    MaterialProperties props_;
};

}  // namespace engine
