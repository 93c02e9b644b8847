#pragma once
#include "engine/input/InputSource.h"

namespace engine {

class Window;

// The window's mouse and keyboard: the mouse plays the finger. Positions become
// drawable pixels from the bottom-left corner.
class SdlInput final : public InputSource {
public:
    explicit SdlInput(const Window& window) : window_(window) {}
    void poll(std::int64_t frame, InputState& state) override;

private:
    const Window& window_;
};

}  // namespace engine
