/*
 * Builds a mono clip by summing layers of tones and filtered noise, then turns it into WAV bytes.
 * Each layer runs an oscillator or noise source sample by sample, scales it by its envelope and
 * gain, and adds it to the shared buffer. Sums may pass 1.0 while layers pile up, so normalize
 * belongs after the last add and before wavBytes, which clamps. Noise layers also share one
 * generator state, so their order changes the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kEdge = 0.004f;  // a short fade at a layer's end, so no layer clicks off

float envelope(const Envelope& e, float t, float length) {
    float level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.hold)
        level = 1;
    else
        level = std::exp(-(t - e.attack - e.hold) / e.decay);
    // The last 4 ms, about 88 samples, ramp to zero whatever stage the envelope is in, because the
    // exponential decay never quite reaches it.
    const float left = length - t;
    return left < kEdge ? level * std::max(0.0f, left / kEdge) : level;
}

float shape(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Triangle:
            // Runs from -1 at p = 0 up to 1 at p = 0.5 and back to -1.
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2 * p - 1) * 0.7f;
    }
    return 0;
}

// One-pole low-pass coefficient for a cut-off frequency.
float lowPass(float cutoff) {
    return 1.0f - static_cast<float>(std::exp(-kTwoPi * cutoff / kRate));
}

void put(std::vector<float>& samples, std::size_t i, float v) {
    // Parts of a layer beyond the clip's end are dropped; the clip never grows.
    if (i < samples.size()) samples[i] += v;
}

}  // namespace

// A zero state would stay zero through every shift and xor in white(), so seed 0 becomes 1.
Clip::Clip(float seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(seconds * kRate)), state_(seed ? seed : 1u) {}

float Clip::white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits, 0 to 16777215, map to -1 to 1.
    return static_cast<float>(state_ & 0xFFFFFF) / 8388607.5f - 1.0f;
}

void Clip::add(const Tone& t) {
    const auto first = static_cast<std::size_t>(t.start * kRate);
    const auto count = static_cast<std::size_t>(t.length * kRate);
    double phase = 0;
    const double ratio = t.f1 / t.f0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        double f = t.f0 * std::pow(ratio, time / t.length);
        if (t.vibratoHz > 0) f *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
        // Summing the phase step by step keeps the wave continuous while f changes. A glide from
        // 220 to 880 passes 440 at half its length.
        phase += f / kRate;
        put(samples_, first + i, shape(t.wave, phase) * envelope(t.env, time, t.length) * t.gain);
    }
}

void Clip::add(const Noise& n) {
    const auto first = static_cast<std::size_t>(n.start * kRate);
    const auto count = static_cast<std::size_t>(n.length * kRate);
    const float high = lowPass(n.highCut);
    // With no low cut the coefficient is 0, so belowLow stays 0 and nothing is subtracted below.
    const float low = n.lowCut > 0 ? lowPass(n.lowCut) : 0;
    float belowHigh = 0, belowLow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float x = white();
        belowHigh += high * (x - belowHigh);
        belowLow += low * (x - belowLow);
        float v = belowHigh - belowLow;
        // The factor swings between 1 and 1 - pulseDepth.
        if (n.pulseHz > 0)
            v *= 1 - n.pulseDepth * 0.5f * (1 + static_cast<float>(std::sin(kTwoPi * n.pulseHz * time)));
        put(samples_, first + i, v * envelope(n.env, time, n.length) * n.gain);
    }
}

void Clip::normalize(float peak) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent or empty clip has no peak to divide by.
    if (loudest <= 0) return;
    for (float& s : samples_)
        s *= peak / loudest;
}

std::string wavBytes(const Clip& clip) {
    const auto& samples = clip.samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
    // then the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // Unsigned bytes give the same seed whether or not plain char is signed.
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace soundgen
