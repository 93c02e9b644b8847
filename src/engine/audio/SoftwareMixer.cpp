/*
 * Mixes the submitted voices into a stereo float buffer at the output rate. submit replaces the
 * list of voices but carries over the place each one has reached, and mix then moves those places
 * on as it writes samples. Between submits the mixer runs on its own positions, not on those of
 * the sources.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// At least 1, because mixVoice divides by it.
SoftwareMixer::SoftwareMixer(int outputFrequency) : frequency_(std::max(1, outputFrequency)) {}

void SoftwareMixer::submit(const std::vector<AudioVoice>& voices) {
    std::vector<Playing> next;
    next.reserve(voices.size());
    for (const AudioVoice& v : voices) {
        // The same key and serial mean the same start, so the mixer's own place is kept and the
        // submitted one ignored, which avoids jumps. A finished voice also stays finished while it
        // is still being submitted.
        auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) {
            return p.voice.key == v.key && p.voice.serial == v.serial;
        });
        if (it == playing_.end()) {
            next.push_back({v, v.position, false});
        } else {
            next.push_back({v, it->position, it->finished});
        }
    }
    playing_ = std::move(next);
}

void SoftwareMixer::mixVoice(Playing& p, float* stereo, int frames) const {
    const AudioClip& clip = *p.voice.clip;
    const std::vector<float>& data = clip.data();
    std::int64_t length = clip.frames();
    if (length == 0) {
        p.finished = true;
        return;
    }
    int channels = clip.channels();
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output and pitch 2 steps by 1.
    double step = static_cast<double>(clip.frequency()) / frequency_ * p.voice.pitch;
    auto sample = [&](std::int64_t frame, int channel) {
        if (frame >= length) {
            // The last frame is interpolated toward silence, or toward the clip's first frame when
            // it loops.
            if (!p.voice.loop) return 0.0f;
            frame %= length;
        }
        // The min sends a mono clip's single channel to both sides.
        return data[static_cast<std::size_t>(frame * channels + std::min(channel, channels - 1))];
    };
    for (int i = 0; i < frames && !p.finished; ++i) {
        auto whole = static_cast<std::int64_t>(p.position);
        float frac = static_cast<float>(p.position - static_cast<double>(whole));
        for (int c = 0; c < 2; ++c) {
            float a = sample(whole, c), b = sample(whole + 1, c);
            // Position 10.25 takes three quarters of frame 10 and a quarter of frame 11; added,
            // since other voices share the buffer.
            stereo[i * 2 + c] += (a + (b - a) * frac) * p.voice.volume;
        }
        p.position += step;
        if (p.position >= static_cast<double>(length)) {
            if (p.voice.loop)
                p.position = std::fmod(p.position, static_cast<double>(length));
            else
                p.finished = true;
        }
    }
}

void SoftwareMixer::mix(float* stereo, int frames) {
    // Cleared first because voices add to it, and because silence must remain when none play.
    std::fill_n(stereo, static_cast<std::size_t>(frames) * 2, 0.0f);
    for (Playing& p : playing_) {
        if (!p.finished && !p.voice.paused && p.voice.clip) mixVoice(p, stereo, frames);
    }
    // Clamped after the sum, so two voices at 0.8 come out as 1, not 1.6.
    for (int i = 0; i < frames * 2; ++i)
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace engine
