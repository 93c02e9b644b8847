/*
 * Opens SDL's default output in a paused state around a software mixer, then unpauses it so that
 * SDL's audio thread starts asking for samples. Voices enter through submit and leave through the
 * callback, so two threads share the mixer and submit holds the device lock while it changes it.
 * The object owns the device together with one use of SDL's audio subsystem.
 */
#include "engine/render/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    // The device is opened before the object exists; the callback reads it only once
    // the device is unpaused below.
    std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice(0, want.freq));
    want.userdata = self.get();
    SDL_AudioSpec have{};
    // The final 0 allows no changes to the format: SDL converts if the hardware differs, so the
    // mixer can rely on the wanted rate.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        // device_ is still 0 here, so the destructor will skip its cleanup and the subsystem must
        // be released by hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    self->device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return self;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, int frequency) : device_(device), mixer_(frequency) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // One stereo frame takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioDevice::submit(const std::vector<AudioVoice>& voices) {
    SDL_LockAudioDevice(device_);
    mixer_.submit(voices);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::setPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine
