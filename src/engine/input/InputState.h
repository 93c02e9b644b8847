#pragma once
#include <bitset>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class MouseButton { Primary = 0, Secondary = 1, Middle = 2 };

// What the pointer and the keyboard did in one frame. Sources report presses,
// releases and moves; the edges (down and up this frame) follow from them, so a press
// and a release within one frame count as both.
class InputState {
public:
    static constexpr int kButtons = 3;

    // Clears this frame's edges and text; what is held stays held.
    void beginFrame();

    void moveTo(Vector2 position) { position_ = position; }
    void press(MouseButton button, Vector2 position);
    void release(MouseButton button);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void addText(std::string_view text) { text_ += text; }
    // Lets go of everything (focus lost); releases count as this frame's ups.
    void releaseAll();

    bool buttonDown(MouseButton b) const { return down_[index(b)]; }
    bool buttonHeld(MouseButton b) const { return held_[index(b)]; }
    bool buttonUp(MouseButton b) const { return up_[index(b)]; }
    Vector2 position() const { return position_; }
    bool keyDownThisFrame(KeyCode k) const { return keysDown_[keyIndex(k)]; }
    bool keyHeld(KeyCode k) const { return keysHeld_[keyIndex(k)]; }
    bool keyUpThisFrame(KeyCode k) const { return keysUp_[keyIndex(k)]; }
    bool anyKeyDown() const { return keysDown_.any() || down_.any(); }
    const std::string& text() const { return text_; }

private:
    static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
    static std::size_t keyIndex(KeyCode k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    std::bitset<kButtons> down_, held_, up_;
    std::bitset<kKeys> keysDown_, keysHeld_, keysUp_;
    Vector2 position_{0.0f, 0.0f};
    std::string text_;
};

}  // namespace engine
