#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem(std::unique_ptr<InputSource> source) : source_(std::move(source)) {}

void InputSystem::readInput() {
    InputState& state = Input::state();
    state.beginFrame();
    // Nothing stays held through a pause: the finger left the screen.
    if (releaseOnNextFrame_) state.releaseAll();
    releaseOnNextFrame_ = false;
    source_->poll(Time::frameCount(), state);
}

void InputSystem::applicationPause(bool paused) {
    if (paused) releaseOnNextFrame_ = true;
}

}  // namespace engine
