// Saved replays: the XML reader alone, and a whole file (gzip around the XML) as the store reads it.
#include <zlib.h>

#include <array>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "replay/ReplayXml.h"

namespace fuzz {
namespace {

// What a gzip member unpacks to, its trailer's checks not looked at and a cut member taken as far as it
// goes; nothing when it unpacks to nothing or past what a replay file may hold.
std::optional<std::string> unpackUnchecked(Bytes bytes) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 1 << 16> buffer{};
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= K4RReplayCookie::MAX_XML_BYTES) {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        rc = inflate(&z, Z_NO_FLUSH);
        const std::size_t made = buffer.size() - z.avail_out;
        out.append(buffer.data(), made);
        if (made == 0) break;
    }
    inflateEnd(&z);
    if (out.empty() || out.size() > K4RReplayCookie::MAX_XML_BYTES) return std::nullopt;
    return out;
}

bool readReplayFile(std::string_view file) {
    std::optional<FullReplayData> replay = K4RReplayCookie::fromFileBytes(file, "fuzz input");
    if (replay) fuzzCheck(replay->data && !replay->data->frames.empty(), "a replay without frames was read");
    return replay.has_value();
}

}  // namespace

void fuzzReplayXml(Bytes bytes) {
    quietLog();
    std::string error;
    std::optional<FullReplayData> replay = ReplayXml::read(asText(bytes), error);
    fuzzCheck(replay.has_value() == error.empty(), "a replay read with an error, or refused without one");
    if (!replay) return;
    const std::string saved = ReplayXml::write(*replay);
    std::optional<FullReplayData> again = ReplayXml::read(saved, error);
    fuzzCheck(again.has_value(), "a replay that was read cannot be read once written again");
    fuzzCheck(ReplayXml::write(*again) == saved, "a replay changes through a write");
}

void fuzzReplayFile(Bytes bytes) {
    quietLog();
    // A changed byte almost always breaks the trailer's CRC, which is checked before the XML is read: what
    // the member unpacks to is read again in a file with its checks right.
    if (!readReplayFile(asText(bytes))) {
        if (std::optional<std::string> xml = unpackUnchecked(bytes)) {
            if (std::optional<std::string> whole = GZip::Compress(*xml)) readReplayFile(*whole);
        }
    }
    SimpleReplayData name(std::string(asText(bytes).substr(0, 256)));
    fuzzCheck(!name.wellFormed() || (name.slot >= 0 && name.slot <= 2), "a name's slot out of range");
}

}  // namespace fuzz
