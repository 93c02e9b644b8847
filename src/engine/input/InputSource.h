#pragma once
#include <cstdint>

namespace engine {

class InputState;

// Where the player's input comes from: the window's events, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Reports what happened since the last call into the state of frame `frame`
    // (the world's frame count, 1 for the first frame).
    virtual void poll(std::int64_t frame, InputState& state) = 0;
};

}  // namespace engine
