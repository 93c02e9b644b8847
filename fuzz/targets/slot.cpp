// The career slot decoder, from the bytes a slot file holds.
#include "FuzzSupport.h"
#include "career/SeralizeUtil.h"

namespace fuzz {

void fuzzSlot(Bytes bytes) {
    quietLog();
    std::optional<K4RGlobalStatusVO> record = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(bytes);
    if (!record) return;
    // A record the game accepts must survive its next save.
    const std::vector<std::uint8_t> saved = SeralizeUtil::SerializeObject(*record);
    std::optional<K4RGlobalStatusVO> again = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(saved);
    fuzzCheck(again.has_value(), "a career read from a slot cannot be read once saved again");
    fuzzCheck(SeralizeUtil::SerializeObject(*again) == saved, "a career changes through a save");
}

}  // namespace fuzz
