/*
 * Converts season histories to text and back and keeps one text per slot in the settings store.
 * Both reading and writing go through decode, which tells an empty text from a broken one: readers
 * get an empty list for either, while setHistory first sets a broken text aside.
 */
#include "career/K4RHistoryCookie.h"

#include <optional>

#include "career/SeralizeUtil.h"
#include "engine/core/Log.h"
#include "platform/SettingsStore.h"

namespace {

platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

std::optional<std::vector<K4RHistroyVO>> decode(std::string_view text) {
    // An empty text is a valid empty history, so a slot without one is neither logged nor copied
    // aside.
    if (text.empty()) return std::vector<K4RHistroyVO>{};
    return SeralizeUtil::DeserializeObject<std::vector<K4RHistroyVO>>(text);
}

}  // namespace

std::vector<K4RHistroyVO> K4RHistoryCookie::parseHistory(std::string_view text) {
    std::optional<std::vector<K4RHistroyVO>> history = decode(text);
    if (history) return std::move(*history);
    engine::Log::warning("career history unreadable (" + std::to_string(text.size()) +
                         " bytes), read as empty");
    return {};
}

std::string K4RHistoryCookie::formatHistory(const std::vector<K4RHistroyVO>& history) {
    return SeralizeUtil::SerializeObject(history);
}

std::vector<K4RHistroyVO> K4RHistoryCookie::getHistory(int slot) {
    return parseHistory(store().getString(keyOf(slot)));
}

bool K4RHistoryCookie::setHistory(int slot, const std::vector<K4RHistroyVO>& history) {
    const std::string text = formatHistory(history);
    if (text.empty()) return false;
    const std::string key = keyOf(slot);
    const std::string old = store().getString(key);
    // The copy is written first, and a failed copy stops the call, so the old text is not
    // overwritten before it is kept elsewhere.
    if (!decode(old)) {
        engine::Log::warning("career history of slot " + std::to_string(slot) + " unreadable; kept as " +
                             key + UNREADABLE_SUFFIX);
        if (!store().setString(key + UNREADABLE_SUFFIX, old)) return false;
    }
    return store().setString(key, text);
}

bool K4RHistoryCookie::removeHistory(int slot) {
    const std::string key = keyOf(slot);
    const bool removed = store().deleteKey(key);
    // The second delete runs whatever the first returned; the result is true only when both
    // succeeded.
    return store().deleteKey(key + UNREADABLE_SUFFIX) && removed;
}
