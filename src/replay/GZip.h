#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One gzip member (RFC 1952) over zlib, for replay files and the built-in replays.
class GZip {
public:
    // At the library's default level; null only when zlib cannot allocate.
    static std::optional<std::string> Compress(std::string_view bytes);
    // Null for anything but one whole gzip member, and for one that would unpack past maxBytes.
    static std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxBytes);
};
