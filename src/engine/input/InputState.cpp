/*
 * Turns reported presses and releases into per-frame edges by checking them against what is
 * already held. beginFrame has to run before a frame's reports, or the previous frame's edges and
 * text would still show.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::beginFrame() {
    down_.reset();
    up_.reset();
    keysDown_.reset();
    keysUp_.reset();
    text_.clear();
}

void InputState::press(MouseButton button, Vector2 position) {
    position_ = position;
    // A repeated press updates the position but makes no second down edge.
    if (held_[index(button)]) return;
    held_[index(button)] = true;
    down_[index(button)] = true;
}

void InputState::release(MouseButton button) {
    if (!held_[index(button)]) return;
    held_[index(button)] = false;
    up_[index(button)] = true;
}

void InputState::keyDown(KeyCode key) {
    if (key == KeyCode::None || keysHeld_[keyIndex(key)]) return;
    keysHeld_[keyIndex(key)] = true;
    keysDown_[keyIndex(key)] = true;
}

void InputState::keyUp(KeyCode key) {
    if (!keysHeld_[keyIndex(key)]) return;
    keysHeld_[keyIndex(key)] = false;
    keysUp_[keyIndex(key)] = true;
}

void InputState::releaseAll() {
    // Merged with |= so that ups already recorded this frame survive; it must come before held_ is
    // cleared.
    up_ |= held_;
    held_.reset();
    keysUp_ |= keysHeld_;
    keysHeld_.reset();
}

}  // namespace engine
