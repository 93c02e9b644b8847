#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Rises linearly over `attack`, stays for `hold`, then falls away with time constant `decay` (seconds).
struct Envelope {
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.1f;
};

// A tone gliding from f0 to f1 (exponentially) over its length, with an optional vibrato.
struct Tone {
    float start = 0;
    float length = 0.2f;
    float f0 = 440, f1 = 440;
    Wave wave = Wave::Sine;
    Envelope env;
    float gain = 1;
    float vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
};

// Noise between two cut-off frequencies, optionally pulsing at `pulseHz` (depth 0..1).
struct Noise {
    float start = 0;
    float length = 0.2f;
    float lowCut = 0, highCut = 8000;
    Envelope env;
    float gain = 1;
    float pulseHz = 0, pulseDepth = 0;
};

// A mono clip being built; its own seeded noise source keeps every run identical.
class Clip {
public:
    Clip(float seconds, std::uint32_t seed);
    void add(const Tone& t);
    void add(const Noise& n);
    // Scales the whole clip so that its loudest sample is `peak`.
    void normalize(float peak);
    const std::vector<float>& samples() const { return samples_; }

private:
    float white();
    std::vector<float> samples_;
    std::uint32_t state_;
};

// 16-bit PCM mono WAV bytes of the clip.
std::string wavBytes(const Clip& clip);
// A seed from a name, so each clip has its own noise.
std::uint32_t seedOf(const std::string& name);

}  // namespace soundgen
