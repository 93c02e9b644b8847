#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const char* verb(AudioEvent e) {
    switch (e) {
        case AudioEvent::Play:
            return "play";
        case AudioEvent::Delay:
            return "delay";
        case AudioEvent::Pause:
            return "pause";
        case AudioEvent::UnPause:
            return "unpause";
        case AudioEvent::Stop:
            return "stop";
        case AudioEvent::End:
            return "end";
        case AudioEvent::Loop:
            return "loop";
    }
    return "?";
}

}  // namespace

// Written into a buffer of its own: a sound starts in a kick's steady frames, which allocate nothing. A
// name too long for it is cut short in the log.
void NullAudioDevice::event(const AudioEventInfo& e) {
    char line[320];
    const int clip = static_cast<int>(std::min<std::size_t>(e.clip.size(), 200));
    int n = 0;
    if (e.event == AudioEvent::Play)
        n = std::snprintf(line, sizeof line, "audio: play %.*s vol %.2f pitch %.2f%s", clip, e.clip.data(),
                          static_cast<double>(e.volume), static_cast<double>(e.pitch), e.loop ? " loop" : "");
    else if (e.event == AudioEvent::Delay)
        n = std::snprintf(line, sizeof line, "audio: delay %.*s %.2f s", clip, e.clip.data(),
                          static_cast<double>(e.delay));
    else
        n = std::snprintf(line, sizeof line, "audio: %s %.*s", verb(e.event), clip, e.clip.data());
    Log::debug(std::string_view(line, static_cast<std::size_t>(std::clamp(n, 0, int{sizeof line} - 1))));
}

void NullAudioDevice::setPaused(bool paused) {
    Log::debug(paused ? "audio: paused" : "audio: resumed");
}

}  // namespace engine
