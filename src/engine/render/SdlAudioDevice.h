#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

// The sound card through SDL: the audio thread pulls stereo floats from a software
// mixer, which the main thread updates once a frame under SDL's device lock.
class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with the reason logged, when there is no sound device.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    void submit(const std::vector<AudioVoice>& voices) override;
    void setPaused(bool paused) override;

private:
    SdlAudioDevice(std::uint32_t device, int frequency);
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_;
    SoftwareMixer mixer_;
};

}  // namespace engine
