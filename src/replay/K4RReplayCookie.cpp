#include "replay/K4RReplayCookie.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

namespace {

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The slot field of a replay file name; further fields are ignored, as when the list reads a name.
std::optional<int> slotOfName(std::string name) {
    const std::string_view extension = K4RReplayCookie::EXTENSION_STR;
    for (std::size_t at = name.find(extension); at != std::string::npos; at = name.find(extension))
        name.erase(at, extension.size());
    std::vector<std::string_view> parts;
    std::string_view rest = name;
    while (true) {
        const std::size_t cut = rest.find('_');
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    if (parts.size() < 7) return std::nullopt;
    for (std::size_t i = 1; i <= 6; ++i) {
        if (!wholeNumber(parts[i])) return std::nullopt;
    }
    const long long slot = *wholeNumber(parts[6]);
    if (slot < 0 || slot > 2) return std::nullopt;
    return static_cast<int>(slot);
}

}  // namespace

std::string K4RReplayCookie::folderPath() {
    return platform::DataFolder::path(FOLDER);
}

void K4RReplayCookie::deleteSlot(int slot) {
    int deleted = 0;
    for (const std::string& name : platform::DataFolder::list(FOLDER, std::string("*") + EXTENSION_STR)) {
        if (slotOfName(name) == slot && platform::DataFolder::remove(FOLDER + name)) ++deleted;
    }
    if (deleted > 0)
        engine::Log::debug("deleted " + std::to_string(deleted) + " replays of slot " + std::to_string(slot));
}
