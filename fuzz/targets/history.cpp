// The season history reader, from the text the settings store keeps.
#include "FuzzSupport.h"
#include "career/SeralizeUtil.h"

namespace fuzz {

void fuzzHistory(Bytes bytes) {
    quietLog();
    using History = std::vector<K4RHistroyVO>;
    std::optional<History> history = SeralizeUtil::DeserializeObject<History>(asText(bytes));
    if (!history) return;
    const std::string saved = SeralizeUtil::SerializeObject(*history);
    std::optional<History> again = SeralizeUtil::DeserializeObject<History>(saved);
    fuzzCheck(again.has_value(), "a history that was read cannot be read once saved again");
    fuzzCheck(SeralizeUtil::SerializeObject(*again) == saved, "a history changes through a save");
}

}  // namespace fuzz
