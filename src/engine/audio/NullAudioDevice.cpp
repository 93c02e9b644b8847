#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string describe(const AudioEventInfo& e) {
    char numbers[96];
    switch (e.event) {
        case AudioEvent::Play:
            std::snprintf(numbers, sizeof numbers, " vol %.2f pitch %.2f%s", static_cast<double>(e.volume),
                          static_cast<double>(e.pitch), e.loop ? " loop" : "");
            return "play " + e.clip + numbers;
        case AudioEvent::Delay:
            std::snprintf(numbers, sizeof numbers, " %.2f s", static_cast<double>(e.delay));
            return "delay " + e.clip + numbers;
        case AudioEvent::Pause:
            return "pause " + e.clip;
        case AudioEvent::UnPause:
            return "unpause " + e.clip;
        case AudioEvent::Stop:
            return "stop " + e.clip;
        case AudioEvent::End:
            return "end " + e.clip;
        case AudioEvent::Loop:
            return "loop " + e.clip;
    }
    return "?";
}

}  // namespace

void NullAudioDevice::event(const AudioEventInfo& info) {
    Log::debug("audio: " + describe(info));
}

void NullAudioDevice::setPaused(bool paused) {
    Log::debug(paused ? "audio: paused" : "audio: resumed");
}

}  // namespace engine
