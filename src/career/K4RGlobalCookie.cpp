#include "career/K4RGlobalCookie.h"

#include "engine/core/Log.h"

std::unique_ptr<K4RGlobalStatusVO>& K4RGlobalCookie::current() {
    static std::unique_ptr<K4RGlobalStatusVO> record;
    return record;
}

std::string K4RGlobalCookie::getNameBySlotIndex(int slot) {
    if (slot < 0 || slot >= static_cast<int>(DATA_NAMES.size())) {
        engine::Log::error("no save slot " + std::to_string(slot));
        return {};
    }
    return DATA_NAMES[static_cast<std::size_t>(slot)];
}
