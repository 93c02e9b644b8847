/*
 * Converts between key codes and their text names through one table indexed by the enum's value,
 * so both directions agree.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// Entries must stand in KeyCode's order: index 17 is "Alpha0" and 27 is "A". One name too many
// fails to compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",       "Escape",    "Return",     "Backspace",   "Tab",
    "Space",      "Delete",    "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",    "A",          "B",           "C",
    "D",          "E",         "F",          "G",           "H",
    "I",          "J",         "K",          "L",           "M",
    "N",          "O",         "P",          "Q",           "R",
    "S",          "T",         "U",          "V",           "W",
    "X",          "Y",         "Z",          "F1",          "F2",
    "F3",         "F4",        "F5",         "F6",          "F7",
    "F8",         "F9",        "F10",        "F11",         "F12"};

}  // namespace

std::string_view keyName(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    // KeyCode::Count or any value past it reads as "None" instead of indexing outside the table.
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<KeyCode> keyFromName(std::string_view name) {
    // Starts at 1, so "None" gives nullopt just as an unknown name does; matching is exact, so
    // "escape" does not find "Escape".
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
