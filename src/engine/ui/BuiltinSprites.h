#pragma once
#include <memory>
#include <string_view>

namespace engine {

struct Sprite;

// Sprites drawn by code, so a layout can show panels, buttons and marks without image files:
// "builtin/White" (a plain square), "builtin/UISprite" (a rounded rectangle for sliced panels and
// buttons), "builtin/Knob" (a disc), "builtin/Ring" (a circle's outline, for radial fills) and
// "builtin/Checkmark".
class BuiltinSprites {
public:
    static constexpr const char* kPrefix = "builtin/";
    // Null for a name it does not know.
    static std::shared_ptr<Sprite> make(std::string_view name);
};

}  // namespace engine
