#include "career/K4RHistoryCookie.h"

#include "career/SeralizeUtil.h"
#include "engine/core/Log.h"

std::vector<K4RHistroyVO> K4RHistoryCookie::parseHistory(std::string_view text) {
    if (text.empty()) return {};
    std::optional<std::vector<K4RHistroyVO>> history =
        SeralizeUtil::DeserializeObject<std::vector<K4RHistroyVO>>(text);
    if (history) return std::move(*history);
    engine::Log::warning("career history unreadable (" + std::to_string(text.size()) +
                         " bytes), read as empty");
    return {};
}

std::string K4RHistoryCookie::formatHistory(const std::vector<K4RHistroyVO>& history) {
    return SeralizeUtil::SerializeObject(history);
}
