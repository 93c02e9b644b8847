#include "replay/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr std::size_t kChunk = 1u << 16;

// zlib counts in 32 bits: feed and take at most this much per call.
uInt chunkOf(std::size_t n) {
    return static_cast<uInt>(std::min<std::size_t>(n, std::numeric_limits<uInt>::max()));
}

}  // namespace

std::optional<std::string> GZip::Compress(std::string_view bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 4 + 64);
    std::array<char, kChunk> buffer{};
    const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_in = const_cast<Bytef*>(next);
        z.avail_in = chunkOf(left);
        const uInt fed = z.avail_in;
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        rc = deflate(&z, fed == left ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) break;
        next += fed - z.avail_in;
        left -= fed - z.avail_in;
        out.append(buffer.data(), buffer.size() - z.avail_out);
    }
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::string> GZip::Decompress(std::string_view bytes, std::size_t maxBytes) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) return std::nullopt;
    std::string out;
    std::array<char, kChunk> buffer{};
    const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    int rc = Z_OK;
    bool tooLarge = false;
    while (rc == Z_OK) {
        z.next_in = const_cast<Bytef*>(next);
        z.avail_in = chunkOf(left);
        const uInt fed = z.avail_in;
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        rc = inflate(&z, Z_NO_FLUSH);
        next += fed - z.avail_in;
        left -= fed - z.avail_in;
        const std::size_t produced = buffer.size() - z.avail_out;
        if (out.size() + produced > maxBytes) {
            tooLarge = true;
            break;
        }
        out.append(buffer.data(), produced);
        // Neither input left nor output made: the member is cut short.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && left == 0 && z.avail_in == 0)) break;
    }
    inflateEnd(&z);
    // One whole member and nothing after it.
    if (tooLarge || rc != Z_STREAM_END || left != 0) return std::nullopt;
    return out;
}
