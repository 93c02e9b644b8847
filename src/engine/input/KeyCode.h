#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads: Escape is "back"; the rest serve developer keys and text fields.
enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Escape", "A", "Alpha1", "F5", ... as the enumerators are spelled.
std::string_view keyName(KeyCode key);
std::optional<KeyCode> keyFromName(std::string_view name);

}  // namespace engine
