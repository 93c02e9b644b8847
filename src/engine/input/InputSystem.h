#pragma once
#include <memory>

#include "engine/core/System.h"
#include "engine/input/InputSource.h"

namespace engine {

// Reads the input source once per frame, before anything else runs, into Input.
class InputSystem final : public System {
public:
    explicit InputSystem(std::unique_ptr<InputSource> source);
    void readInput() override;
    void applicationPause(bool paused) override;
    InputSource& source() { return *source_; }

private:
    std::unique_ptr<InputSource> source_;
    bool releaseOnNextFrame_ = false;
};

}  // namespace engine
