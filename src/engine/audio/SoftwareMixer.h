#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Mixes the voices into interleaved stereo at the output rate: each voice resampled
// (linearly) by its clip's rate and its pitch, scaled by its volume, and summed.
// Keeps its own play positions between calls; not thread-safe, the device locks.
class SoftwareMixer {
public:
    explicit SoftwareMixer(int outputFrequency);

    // A voice with a new serial starts at its position; known ones keep playing where
    // they are with the new volume, pitch, loop and pause; missing ones stop.
    void submit(const std::vector<AudioVoice>& voices);
    void mix(float* stereo, int frames);
    int outputFrequency() const { return frequency_; }

private:
    struct Playing {
        AudioVoice voice;
        double position;
        bool finished;
    };
    void mixVoice(Playing& p, float* stereo, int frames) const;

    int frequency_;
    std::vector<Playing> playing_;
};

}  // namespace engine
