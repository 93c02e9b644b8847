// The career slot decoder, from the bytes a slot file holds.
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "career/SeralizeUtil.h"

namespace fuzz {
namespace {

// The slot header: magic, version, type, then the body's length at 8 and its CRC-32 at 12.
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kLengthAt = 8;
constexpr std::size_t kCrcAt = 12;

void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void readSlot(Bytes bytes) {
    std::optional<K4RGlobalStatusVO> record = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(bytes);
    if (!record) return;
    // A record the game accepts must survive its next save.
    const std::vector<std::uint8_t> saved = SeralizeUtil::SerializeObject(*record);
    std::optional<K4RGlobalStatusVO> again = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(saved);
    fuzzCheck(again.has_value(), "a career read from a slot cannot be read once saved again");
    fuzzCheck(SeralizeUtil::SerializeObject(*again) == saved, "a career changes through a save");
}

}  // namespace

void fuzzSlot(Bytes bytes) {
    quietLog();
    readSlot(bytes);
    // A changed byte of the body almost always breaks its CRC, which the decoder checks first: the same
    // bytes are read again with the length and the CRC right, so the body's reader sees them.
    if (bytes.size() < kHeaderBytes) return;
    std::vector<std::uint8_t> fixed(bytes.begin(), bytes.end());
    const std::size_t body = bytes.size() - kHeaderBytes;
    putU32(fixed, kLengthAt, static_cast<std::uint32_t>(body));
    putU32(fixed, kCrcAt,
           static_cast<std::uint32_t>(crc32(0L, fixed.data() + kHeaderBytes, static_cast<uInt>(body))));
    if (!std::equal(fixed.begin(), fixed.end(), bytes.begin())) readSlot(fixed);
}

}  // namespace fuzz
