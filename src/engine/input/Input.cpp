/*
 * Answers the game's input queries from one InputState shared by the whole program. InputSystem
 * fills that same object through state(), so a query sees whatever the latest readInput left
 * there.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

// Must be tested before the cast to MouseButton: && stops on false, so a number such as 3 or -1
// never becomes a bitset index.
bool validButton(int button) {
    return button >= 0 && button < InputState::kButtons;
}

}  // namespace

InputState& Input::state() {
    static InputState s;
    return s;
}

// Assigns into the shared object rather than replacing it, so references obtained from state()
// stay valid.
void Input::reset() {
    state() = InputState();
}

bool Input::getMouseButtonDown(int button) {
    return validButton(button) && state().buttonDown(static_cast<MouseButton>(button));
}
bool Input::getMouseButton(int button) {
    return validButton(button) && state().buttonHeld(static_cast<MouseButton>(button));
}
bool Input::getMouseButtonUp(int button) {
    return validButton(button) && state().buttonUp(static_cast<MouseButton>(button));
}
Vector3 Input::mousePosition() {
    return state().position();
}
bool Input::getKeyDown(KeyCode key) {
    return state().keyDownThisFrame(key);
}
bool Input::getKey(KeyCode key) {
    return state().keyHeld(key);
}
bool Input::getKeyUp(KeyCode key) {
    return state().keyUpThisFrame(key);
}
bool Input::anyKeyDown() {
    return state().anyKeyDown();
}
const std::string& Input::inputString() {
    return state().text();
}

}  // namespace engine
