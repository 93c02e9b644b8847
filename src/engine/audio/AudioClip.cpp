/*
 * Decodes WAV bytes into interleaved float samples. load fetches the asset and names the clip,
 * fromWav walks the file's chunks, readFormat admits the sample formats that decodeSample can
 * handle, and create does the last checks and clamping. The fmt chunk has to come before the data
 * chunk, because the samples cannot be decoded without it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian reads within a bounded byte range.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Subtracts instead of adding offset and n, which could wrap round: with 20 bytes and offset
    // 12, a claimed size of 0xFFFFFFFF is compared with 8 and refused. The reads below do no
    // checking, so callers ask this first.
    bool has(std::size_t offset, std::size_t n) const { return offset <= size_ && n <= size_ - offset; }
    std::uint32_t u32(std::size_t o) const {
        // The top byte is widened to unsigned before its shift, as 0x80 or more shifted by 24 does
        // not fit a signed int.
        return data_[o] | (data_[o + 1] << 8) | (data_[o + 2] << 16) |
               (static_cast<std::uint32_t>(data_[o + 3]) << 24);
    }
    std::uint16_t u16(std::size_t o) const {
        return static_cast<std::uint16_t>(data_[o] | (data_[o + 1] << 8));
    }
    bool tag(std::size_t o, const char* four) const { return std::memcmp(data_ + o, four, 4) == 0; }
    const std::uint8_t* at(std::size_t o) const { return data_ + o; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

struct WavFormat {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t bits = 0;
};

float decodeSample(const std::uint8_t* p, const WavFormat& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
        case 24: {
            std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of bit 23 by hand: bytes FF FF FF read as 0xFFFFFF, and less
            // 0x1000000 that is -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        // 32 bits, the one other size readFormat lets through, holding either a float or an
        // integer.
        default: {
            std::uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            if (f.format == kFormatFloat) {
                float v;
                std::memcpy(&v, &u, sizeof v);
                // NaN is the one value unequal to itself; it becomes silence.
                return v == v ? v : 0.0f;
            }
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u)) / 2147483648.0);
        }
    }
}

bool readFormat(const Reader& r, std::size_t body, std::uint32_t size, WavFormat& f, std::string& error) {
    // The fields read below end with the two bytes at offset 14, hence 16.
    if (size < 16) {
        error = "short fmt chunk";
        return false;
    }
    f.format = r.u16(body);
    f.channels = r.u16(body + 2);
    f.frequency = r.u32(body + 4);
    f.bits = r.u16(body + 14);
    if (f.format == kFormatExtensible) {
        // The sub-format code takes bytes 24 and 25, past the 16 checked above.
        if (size < 26) {
            error = "short extensible fmt chunk";
            return false;
        }
        f.format = r.u16(body + 24);  // the sub-format GUID starts with the plain code
    }
    // Rejecting other sizes here also keeps the bytes per sample in fromWav from being zero.
    bool pcm = f.format == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.format == kFormatFloat && f.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format";
        return false;
    }
    if (f.channels < 1 || f.channels > 2) {
        error = "only mono and stereo are supported";
        return false;
    }
    // Compared while unsigned, so a huge rate is refused before fromWav casts it to int.
    if (f.frequency < 1 || f.frequency > static_cast<std::uint32_t>(AudioClip::kMaxFrequency)) {
        error = "bad sample rate";
        return false;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels < 1 || channels > 2 || frequency < 1 || frequency > kMaxFrequency) return nullptr;
    // Drops an incomplete last frame: 5 stereo samples become 4, so frames() divides evenly.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    for (float& s : samples)
        s = s == s ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    // The constructor is private, which make_shared could not call.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::string name, const std::vector<std::uint8_t>& bytes,
                                              std::string& error) {
    Reader r(bytes.data(), bytes.size());
    // The length field at offset 4 is not read; the bounds come from the byte count itself.
    if (!r.has(0, 12) || !r.tag(0, "RIFF") || !r.tag(8, "WAVE")) {
        error = "not a WAV file";
        return nullptr;
    }
    WavFormat format;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Each chunk has an 8-byte header, a tag and a size; fewer bytes than that at the end are
    // ignored.
    while (r.has(pos, 8)) {
        std::uint32_t size = r.u32(pos + 4);
        std::size_t body = pos + 8;
        if (!r.has(body, size)) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (r.tag(pos, "fmt ")) {
            if (!readFormat(r, body, size, format, error)) return nullptr;
            haveFormat = true;
        } else if (r.tag(pos, "data")) {
            if (!haveFormat) {
                error = "data before fmt";
                return nullptr;
            }
            std::size_t sampleBytes = format.bits / 8u;
            // Rounds down, so trailing bytes short of a whole sample are left out.
            std::size_t count = size / sampleBytes;
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = decodeSample(r.at(body + i * sampleBytes), format);
            // The first data chunk ends the walk; whatever follows it is not looked at.
            return create(std::move(name), std::move(samples), format.channels,
                          static_cast<int>(format.frequency));
        }
        pos = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    error = "no data chunk";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view assetPath) {
    auto bytes = Assets::loadBytes(assetPath);
    if (!bytes) return nullptr;
    std::size_t slash = assetPath.rfind('/');
    std::string name(slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1));
    // The folder is cut off first, so a dot in a folder name cannot shorten the result:
    // "sounds/kick.wav" gives "kick".
    if (std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    std::string error;
    auto clip = fromWav(name, *bytes, error);
    if (!clip) Log::error("cannot read sound " + std::string(assetPath) + ": " + error);
    return clip;
}

}  // namespace engine
