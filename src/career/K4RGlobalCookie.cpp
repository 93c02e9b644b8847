/*
 * Keeps one career in memory and moves it between there and three named slot files. The record,
 * its slot name and the unsaved mark are shared by the methods and have to change together, or a
 * save could reach the wrong slot. Loading runs through readSlot, which only classifies a file,
 * and then loaded, which sets a damaged one aside. Saving runs through save, which checks name and
 * size before it replaces the file.
 */
#include "career/K4RGlobalCookie.h"

#include <algorithm>

#include "career/K4RHistoryCookie.h"
#include "career/SeralizeUtil.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"

namespace {

// Joins without checking, so a name has to pass checkedName or isDataName before it gets here.
std::string relativePath(std::string_view name) {
    return std::string(K4RGlobalCookie::FOLDER) + std::string(name);
}

bool checkedName(std::string_view name) {
    if (K4RGlobalCookie::isDataName(name)) return true;
    engine::Log::error("not a career slot: \"" + std::string(name) + "\"");
    return false;
}

}  // namespace

// This static and those below are built on first use, so other code can call in during start-up
// without depending on the order of static initialisation.
std::unique_ptr<K4RGlobalStatusVO>& K4RGlobalCookie::current() {
    static std::unique_ptr<K4RGlobalStatusVO> record;
    return record;
}

std::string& K4RGlobalCookie::currentName() {
    static std::string name;
    return name;
}

bool& K4RGlobalCookie::unsaved() {
    static bool pending = false;
    return pending;
}

void K4RGlobalCookie::setCurrentLeagueData(K4RGlobalStatusVO record) {
    current() = std::make_unique<K4RGlobalStatusVO>(std::move(record));
    // The mark belonged to the record just replaced. Left set, it would make the next load write
    // this new record to the slot.
    unsaved() = false;
}

// Leaves the slot name set; reset clears that as well.
void K4RGlobalCookie::clearCurrentLeagueData() {
    current().reset();
    unsaved() = false;
}

void K4RGlobalCookie::reset() {
    clearCurrentLeagueData();
    currentName().clear();
}

std::string K4RGlobalCookie::lastUsedDataName() {
    return platform::SettingsStore::shared().getString(lastUsedDataNameKey);
}

bool K4RGlobalCookie::setLastUsedDataName(std::string_view name) {
    // The empty name has to be handled before the check, which would refuse it.
    if (name.empty()) return platform::SettingsStore::shared().deleteKey(lastUsedDataNameKey);
    if (!checkedName(name)) return false;
    return platform::SettingsStore::shared().setString(lastUsedDataNameKey, name);
}

std::string K4RGlobalCookie::getNameBySlotIndex(int slot) {
    if (slot < 0 || slot >= static_cast<int>(DATA_NAMES.size())) {
        engine::Log::error("no save slot " + std::to_string(slot));
        return {};
    }
    return DATA_NAMES[static_cast<std::size_t>(slot)];
}

bool K4RGlobalCookie::isDataName(std::string_view name) {
    return std::find(DATA_NAMES.begin(), DATA_NAMES.end(), name) != DATA_NAMES.end();
}

std::string K4RGlobalCookie::folderPath() {
    return platform::DataFolder::path(FOLDER);
}

const std::string& K4RGlobalCookie::current_data_name() {
    return currentName();
}

// Returns the bytes undecoded and gives the same empty result for a missing, unreadable or
// oversized file; readSlot tells these cases apart.
std::optional<std::vector<std::uint8_t>> K4RGlobalCookie::retrive(std::string_view name) {
    if (!checkedName(name)) return std::nullopt;
    std::optional<std::string> bytes = platform::Files::readAll(
        platform::DataFolder::path(relativePath(name)), SeralizeUtil::MAX_SLOT_BYTES);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

K4RGlobalCookie::SlotRead K4RGlobalCookie::readSlot(std::string_view name) {
    using Status = platform::Files::ReadResult::Status;
    SlotRead slot;
    // A refused name comes back as Empty, the default state, so loaded neither moves nor reports
    // anything for it.
    if (!checkedName(name)) return slot;
    platform::Files::ReadResult file =
        platform::Files::read(platform::DataFolder::path(relativePath(name)), SeralizeUtil::MAX_SLOT_BYTES);
    switch (file.status) {
        case Status::Missing:
            slot.state = SlotState::Empty;
            break;
        case Status::Ok: {
            const auto* begin = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
            slot.record =
                SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(std::span(begin, file.bytes.size()));
            // Decoding decides: a file that was read in full but gives no record counts as
            // damaged.
            slot.state = slot.record ? SlotState::Career : SlotState::Damaged;
            break;
        }
        case Status::TooLarge:  // its size alone rules it out
            slot.state = SlotState::Damaged;
            break;
        // Something is at the path but gave no bytes, which says nothing about its content. It
        // must not count as Damaged, or a load would move it aside.
        case Status::NotAFile:
        case Status::Failed:
            slot.state = SlotState::CannotReadNow;
            break;
    }
    return slot;
}

bool K4RGlobalCookie::haveDataInSlot(int slot) {
    const std::string name = getNameBySlotIndex(slot);
    if (name.empty()) return false;
    const SlotState state = readSlot(name).state;
    return state == SlotState::Career || state == SlotState::CannotReadNow;
}

std::optional<K4RGlobalStatusVO> K4RGlobalCookie::getData(std::string_view name) {
    return loaded(name, readSlot(name));
}

// Adds the side effects that readSlot leaves out. The record is present only for a readable
// career, so the other states return none.
std::optional<K4RGlobalStatusVO> K4RGlobalCookie::loaded(std::string_view name, SlotRead slot) {
    if (slot.state == SlotState::Damaged) moveAside(name);
    if (slot.state == SlotState::CannotReadNow) {
        engine::Log::error("career slot " + std::string(name) + " cannot be read now; left in place");
    }
    return std::move(slot.record);
}

// Kept for whoever wants to look at it; the slot is free for a new career.
void K4RGlobalCookie::moveAside(std::string_view name) {
    // Takes the first free number: with .bad-1 and .bad-2 present, the file becomes .bad-3.
    for (int n = 1; n <= MAX_BAD_COPIES; ++n) {
        const std::string aside = relativePath(name) + ".bad-" + std::to_string(n);
        if (platform::DataFolder::exists(aside)) continue;
        if (platform::DataFolder::renameToFree(relativePath(name), aside)) {
            engine::Log::warning("career slot " + std::string(name) + " holds no readable career; moved to " +
                                 aside);
        }
        // One attempt only. If the rename fails, the file stays where it is and no further number
        // is tried.
        return;
    }
    engine::Log::error("career slot " + std::string(name) + " holds no readable career and " +
                       std::to_string(MAX_BAD_COPIES) + " copies are already aside; left in place");
}

bool K4RGlobalCookie::setCurrentLeauge(std::string_view name) {
    // Changes a failed save left get one more try before anything is read over them.
    if (unsaved() && current() && !saveCurrentLeague()) {
        // For the same slot the newer memory wins and counts as loaded. For another slot the
        // changes are given up and the load goes on.
        if (name == currentName()) {
            engine::Log::error("career " + std::string(name) + " kept in memory: its slot file is older");
            return true;
        }
        engine::Log::error("unsaved changes of career " + currentName() + " dropped for " +
                           std::string(name));
    }
    // Read before the slot name changes, because the next test needs the name of the career still
    // in memory.
    SlotRead slot = readSlot(name);
    if (current() && name == currentName() && slot.state == SlotState::CannotReadNow) {
        engine::Log::error("career " + std::string(name) +
                           " kept in memory: its slot file cannot be read now");
        return true;
    }
    // Set even when the slot turns out to hold no career. The record is then null, so
    // saveCurrentLeague stops before it writes anything.
    currentName() = std::string(name);
    std::optional<K4RGlobalStatusVO> record = loaded(name, std::move(slot));
    current() = record ? std::make_unique<K4RGlobalStatusVO>(std::move(*record)) : nullptr;
    unsaved() = false;
    engine::Log::warning("set current league " + std::string(name));
    return current() != nullptr;
}

bool K4RGlobalCookie::save(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!checkedName(name)) return false;
    if (bytes.empty()) {
        engine::Log::error("nothing written to " + std::string(name) + ": no career to write");
        return false;
    }
    // The same limit applies on reading, so a larger file would come back as damaged on the next
    // load.
    if (bytes.size() > SeralizeUtil::MAX_SLOT_BYTES) {
        engine::Log::error("refused to write " + std::to_string(bytes.size()) + " bytes to " +
                           std::string(name) + ": more than a slot file may hold");
        return false;
    }
    if (!platform::DataFolder::ensureFolder(FOLDER)) return false;
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return platform::Files::writeAtomic(platform::DataFolder::path(relativePath(name)), data);
}

bool K4RGlobalCookie::saveCurrentLeague() {
    if (!current()) {
        engine::Log::error("no career to save");
        return false;
    }
    if (currentName().empty()) {
        engine::Log::error("the career has no save slot");
        // Without a slot name nothing can be written, but the mark keeps the changes known as
        // pending.
        unsaved() = true;
        return false;
    }
    const bool saved = save(currentName(), SeralizeUtil::SerializeObject(*current()));
    // Set from the outcome each time, so a later successful save clears what a failed one left.
    unsaved() = !saved;
    return saved;
}

bool K4RGlobalCookie::createLeagueData(K4RGlobalStatusVO record, std::string_view name) {
    // Only a load moves a damaged file aside; a new career over one must not take the copy with it.
    if (isDataName(name) && readSlot(name).state == SlotState::Damaged) moveAside(name);
    if (!save(name, SeralizeUtil::SerializeObject(record))) {
        // Never another slot's name: a later save must not put this career over someone else's.
        currentName() = isDataName(name) ? std::string(name) : std::string();
        current() = std::make_unique<K4RGlobalStatusVO>(std::move(record));
        unsaved() = true;
        return false;
    }
    // Reached only after the file was written, so the remembered name never points to a slot whose
    // creation failed.
    setLastUsedDataName(name);
    if (setCurrentLeauge(name)) return true;
    // Written but not read back: the record just made is still the career, and not safely on disk.
    current() = std::make_unique<K4RGlobalStatusVO>(std::move(record));
    unsaved() = true;
    return false;
}

K4RGlobalCookie::SlotReplaysDeleter& K4RGlobalCookie::replaysDeleter() {
    static SlotReplaysDeleter deleter;
    return deleter;
}

// The file goes by name, the replays and history by index, and nothing here compares the two: pass
// a pair that means the same slot. Replays and history are removed even when the file is already
// gone.
void K4RGlobalCookie::Delete(std::string_view name, int slot) {
    if (!checkedName(name)) return;
    if (platform::DataFolder::exists(relativePath(name))) platform::DataFolder::remove(relativePath(name));
    // Calling an empty std::function would throw, so an unset deleter is skipped.
    if (replaysDeleter()) replaysDeleter()(slot);
    K4RHistoryCookie::removeHistory(slot);
    if (name == currentName()) clearCurrentLeagueData();
}
