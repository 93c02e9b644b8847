#include "replay/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr std::size_t kChunk = 1u << 16;

// Deflate unpacks to at most about 1032 times its size.
constexpr std::size_t kMaxRatio = 1032;

// The length a gzip member's trailer gives (modulo 4 GiB); 0 when there is none.
std::size_t sizeHint(std::string_view bytes) {
    if (bytes.size() < 18) return 0;
    const auto* t = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 4);
    return static_cast<std::size_t>(t[0]) | static_cast<std::size_t>(t[1]) << 8 |
           static_cast<std::size_t>(t[2]) << 16 | static_cast<std::size_t>(t[3]) << 24;
}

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
    // One byte beyond the bound tells a member that unpacks to more.
    const std::size_t cap = maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
    std::string out;
    // Unpacked straight into the result, sized by the trailer's length (with a byte to spare, so that an
    // honest file ends inside it): one allocation, never a copy. A trailer that lies costs no more than
    // the input could unpack to, and growing stops at the bound.
    out.resize(std::min({sizeHint(bytes) + 1, cap, bytes.size() * kMaxRatio + kChunk}));
    std::size_t made = 0;
    const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    int rc = Z_OK;
    bool tooLarge = false;
    for (;;) {
        if (made == out.size()) {
            if (out.size() >= cap) {
                tooLarge = true;
                break;
            }
            out.resize(std::min(std::max(out.size() * 2, kChunk), cap));
        }
        z.next_in = const_cast<Bytef*>(next);
        z.avail_in = chunkOf(left);
        const uInt fed = z.avail_in;
        z.next_out = reinterpret_cast<Bytef*>(out.data() + made);
        z.avail_out = chunkOf(out.size() - made);
        const uInt room = z.avail_out;
        rc = inflate(&z, Z_NO_FLUSH);
        next += fed - z.avail_in;
        left -= fed - z.avail_in;
        made += room - z.avail_out;
        if (rc == Z_STREAM_END) break;
        // No progress with room to spare: the member is cut short. Any other fault ends it too.
        if (rc == Z_BUF_ERROR && made < out.size()) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    }
    inflateEnd(&z);
    // One whole member and nothing after it.
    if (tooLarge || made > maxBytes || rc != Z_STREAM_END || left != 0) return std::nullopt;
    out.resize(made);
    return out;
}
