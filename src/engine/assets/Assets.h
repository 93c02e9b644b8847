#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Run-time data under assets/, addressed by path with or without its extension
// ("conf/league/teams" finds "conf/league/teams.xml").
class Assets {
public:
    static void setRoot(std::string dir);
    static const std::string& root();

    // The file behind an asset path, or empty when there is none (or the path leaves the root).
    static std::string resolve(std::string_view path);
    static bool exists(std::string_view path) { return !resolve(path).empty(); }

    // Both log an error naming the path when the asset is missing.
    static std::optional<std::string> loadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path);

    // A copy of the template registered under path (built by code) or else of the interface layout at
    // path, under parent keeping its local layout, or at the root; null, logged, when neither exists.
    static GameObject* instantiate(std::string_view path, Transform* parent = nullptr);
};

}  // namespace engine
