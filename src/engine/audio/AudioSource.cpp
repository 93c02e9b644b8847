/*
 * Keeps the playback clock of one sound source as a small state machine: stopped, waiting out a
 * delay, playing or paused. Calls from the game change the state, advance moves the delay or the
 * position on, and voice gives a snapshot for the device. State changes are also reported to the
 * audio system as events. The position is counted in the clip's sample frames, not in seconds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Absorbs rounding from many small steps, so an end or a delay due now is not put off by a frame;
// used for seconds and for sample frames alike.
constexpr double kTimeSlack = 1e-6;

float clampedVolume(float v) {
    return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
float clampedPitch(float p) {
    // A NaN pitch falls back to normal speed, whereas a NaN volume falls back to silence.
    return p == p ? std::clamp(p, 0.0f, 3.0f) : 1.0f;
}

}  // namespace

void AudioSource::report(AudioEvent event) const {
    AudioSystem* system = world().system<AudioSystem>();
    if (!system) return;
    system->report({event, clip ? std::string_view(clip->name()) : std::string_view("(none)"),
                    clampedVolume(volume), clampedPitch(pitch), loop, static_cast<float>(delay_)});
}

void AudioSource::onEnable() {
    world().listOf<AudioSource>().add(this);
}

void AudioSource::onDisable() {
    // Stopped while still listed, so the Stop event is reported before the source leaves the
    // world's list.
    stop();
    world().listOf<AudioSource>().remove(this);
}

void AudioSource::begin() {
    state_ = State::Playing;
    position_ = 0;
    // The mixer tells a restart from a continuing sound by this number; without it, playing again
    // would carry on from the old place.
    ++serial_;
    report(AudioEvent::Play);
}

void AudioSource::play() {
    if (!clip) return;
    begin();
}

void AudioSource::playDelayed(float delay) {
    if (!clip) return;
    if (!(delay > 0.0f)) {
        begin();
        return;
    }
    // A source that was playing falls silent during the wait, since voice reports nothing in this
    // state.
    state_ = State::Waiting;
    delay_ = delay;
    position_ = 0;
    report(AudioEvent::Delay);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    // Remembered so that unPause returns to an unfinished delay instead of starting the sound
    // early.
    pausedFrom_ = state_;
    state_ = State::Paused;
    report(AudioEvent::Pause);
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    report(AudioEvent::UnPause);
}

void AudioSource::stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    position_ = 0;
    report(AudioEvent::Stop);
}

float AudioSource::time() const {
    if (!clip || state_ == State::Stopped) return 0.0f;
    return static_cast<float>(position_ / clip->frequency());
}

void AudioSource::advance(double seconds) {
    if (state_ == State::Waiting) {
        delay_ -= seconds;
        // The overshoot is dropped: a 0.05 s delay in steps of 0.02 s begins on the third step, at
        // position 0.
        if (delay_ <= kTimeSlack) begin();
        return;
    }
    if (state_ != State::Playing || !clip) return;
    double frames = static_cast<double>(clip->frames());
    // At 44100 Hz and pitch 1, 0.02 s moves on by 882 frames; pitch 2 doubles that.
    position_ += seconds * clip->frequency() * clampedPitch(pitch);
    if (position_ + kTimeSlack < frames) return;
    // An empty clip ends even when looping, as fmod by zero gives NaN.
    if (loop && frames > 0) {
        position_ = std::fmod(position_, frames);
        report(AudioEvent::Loop);
    } else {
        state_ = State::Stopped;
        position_ = 0;
        report(AudioEvent::End);
    }
}

bool AudioSource::voice(AudioVoice& out) const {
    // A source paused during its delay has not started sounding, so it yields no voice either.
    if (!clip || (state_ != State::Playing && state_ != State::Paused) ||
        (state_ == State::Paused && pausedFrom_ == State::Waiting))
        return false;
    ObjectId id = objectId();
    // Packs index and serial into one number: index 3 with serial 7 gives 0x0000000300000007.
    out.key = (static_cast<std::uint64_t>(id.index) << 32) | id.serial;
    out.serial = serial_;
    out.clip = clip;
    out.volume = clampedVolume(volume);
    out.pitch = clampedPitch(pitch);
    out.loop = loop;
    out.paused = state_ == State::Paused;
    out.position = position_;
    return true;
}

}  // namespace engine
