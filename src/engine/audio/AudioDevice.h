#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// What one source plays, as handed to the device once per frame.
struct AudioVoice {
    std::uint64_t key = 0;     // the source
    std::uint32_t serial = 0;  // a new serial is a new start from `position`
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, 0..3
    bool loop = false;
    bool paused = false;
    double position = 0;  // in the clip's sample frames
};

enum class AudioEvent { Play, Delay, Pause, UnPause, Stop, End, Loop };

// Handed to the device during the call only: the clip's name is the clip's own.
struct AudioEventInfo {
    AudioEvent event;
    std::string_view clip;
    float volume;
    float pitch;
    bool loop;
    float delay;
};

// Where sound goes: the sound card, or nowhere (headless) with a log of what would play.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void event(const AudioEventInfo& /*info*/) {}
    // Every source that is playing or paused now; the rest fall silent.
    virtual void submit(const std::vector<AudioVoice>& /*voices*/) {}
    virtual void setPaused(bool /*paused*/) {}
};

// No sound: each event is a debug line, such as "audio: play kick vol 0.50 pitch 1.00".
class NullAudioDevice final : public AudioDevice {
public:
    void event(const AudioEventInfo& info) override;
    void setPaused(bool paused) override;
};

}  // namespace engine
