#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from its object. Time runs in real (unscaled) seconds, so a slowed or
// frozen game keeps its sounds; the audio system moves every source on once a frame.
// Disabling or destroying the source stops it.
class AudioSource final : public Component {
public:
    enum class State { Stopped, Waiting, Playing, Paused };

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // 0..3; 2 plays twice as fast and an octave up
    bool loop = false;

    // From the start; a playing source starts again. Nothing happens without a clip.
    void play();
    // Starts after `delay` real seconds; isPlaying is true meanwhile.
    void playDelayed(float delay);
    void pause();
    void unPause();
    void stop();

    bool isPlaying() const { return state_ == State::Playing || state_ == State::Waiting; }
    State state() const { return state_; }
    // Seconds into the clip.
    float time() const;

    // Listed with the world while enabled on an active object: the audio system walks that list.
    void onEnable() override;
    void onDisable() override;

    // Moves playback on by `seconds`; the audio system calls it once a frame.
    void advance(double seconds);
    // False unless playing or paused.
    bool voice(AudioVoice& out) const;

private:
    void report(AudioEvent event) const;
    void begin();

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    double delay_ = 0;
    double position_ = 0;  // in sample frames
    std::uint32_t serial_ = 0;
};

}  // namespace engine
