#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Names to their positions in an asset's list (bones, clips, states, parameters), so a lookup by name
// costs one hash instead of a walk over every name.
class NameIndex {
public:
    // False, and no change, when the name is there already.
    bool add(std::string_view name, int index) { return map_.try_emplace(std::string(name), index).second; }
    // -1 for an unknown name.
    int find(std::string_view name) const {
        auto it = map_.find(name);
        return it == map_.end() ? -1 : it->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> map_;
};

}  // namespace engine
