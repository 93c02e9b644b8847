#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound in memory: interleaved samples in -1..1, mono or stereo.
class AudioClip {
public:
    static constexpr int kMaxFrequency = 384000;

    // Samples are clamped to -1..1; null for no channels, more than two, or a bad frequency.
    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);
    // A WAV asset by path ("sounds/kick" finds "sounds/kick.wav"); null, with the path
    // logged, when it is missing or not a WAV file this can read.
    static std::shared_ptr<AudioClip> load(std::string_view assetPath);
    // PCM of 8, 16, 24 or 32 bits, or 32-bit float; mono or stereo. Null, with the
    // reason in `error`, for anything else or a damaged file.
    static std::shared_ptr<AudioClip> fromWav(std::string name, const std::vector<std::uint8_t>& bytes,
                                              std::string& error);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one per channel each).
    std::int64_t frames() const { return static_cast<std::int64_t>(data_.size()) / channels_; }
    // In seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
};

}  // namespace engine
