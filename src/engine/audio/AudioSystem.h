#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/System.h"

namespace engine {

// Moves every audio source on by the frame's real time at the start of each frame and
// hands what plays to the device at its end. The application's pause pauses it all.
class AudioSystem final : public System {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    void readInput() override;
    void endFrame() override;
    void applicationPause(bool paused) override;

    void report(const AudioEventInfo& info) { device_->event(info); }
    bool paused() const { return paused_; }
    AudioDevice& device() { return *device_; }

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioVoice> voices_;
    bool paused_ = false;
};

}  // namespace engine
