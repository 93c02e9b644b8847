/*
 * Lists, names, reads and deletes the replay files of the data folder. Listing, counting and slot
 * deletion all go through getAllReplays, which judges a file by its name and opens none. Loading
 * is a chain: loadReplay checks the name and builds the path, readReplayFile reads the bytes,
 * fromFileBytes unpacks and parses them, and a failure at one stage ends the chain with null. No
 * state is held between calls.
 */
#include "replay/K4RReplayCookie.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "replay/GZip.h"
#include "replay/ReplayXml.h"

std::string K4RReplayCookie::folderPath() {
    return platform::DataFolder::path(FOLDER);
}

// The names "." and ".." are refused only as a whole: "..a.k4r" passes, since without a slash it
// still names a file in the folder. A zero byte is refused because a path handed on as a C string
// would end there. The extension is not checked.
bool K4RReplayCookie::isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::vector<SimpleReplayData> K4RReplayCookie::getAllReplays(int slot) {
    platform::DataFolder::ensureFolder(FOLDER);
    std::vector<SimpleReplayData> out;
    for (const std::string& name : platform::DataFolder::list(FOLDER, std::string("*") + EXTENSION_STR)) {
        std::optional<SimpleReplayData> replay = SimpleReplayData::parse(name);
        if (replay && replay->slot == slot) out.push_back(std::move(*replay));
    }
    // A folder lists in no order of its own: the list screens show the newest first from this.
    std::stable_sort(out.begin(), out.end(), [](const SimpleReplayData& a, const SimpleReplayData& b) {
        // Two replays of the same second are ordered by name, so the result does not depend on how
        // the folder happened to list them.
        return a.sec != b.sec ? a.sec < b.sec : a.name < b.name;
    });
    return out;
}

bool K4RReplayCookie::isSlotFull(int slot, int maxReplaySlots) {
    // Lists the folder anew on each call. The slot is full at the limit, not past it: 10 replays
    // with a limit of 10 give true, and a limit of 0 does so for an empty slot.
    return static_cast<int>(getAllReplays(slot).size()) >= maxReplaySlots;
}

std::uint32_t K4RReplayCookie::nowSec() {
    return SimpleReplayData::secOf(platform::Clock::localSeconds());
}

std::string K4RReplayCookie::getReplayName(int ver, int time, int team1, int team2, int slot) {
    return replayNameAt(nowSec(), ver, time, team1, team2, slot);
}

std::string K4RReplayCookie::replayNameAt(std::uint32_t sec, int ver, int time, int team1, int team2,
                                          int slot) {
    // Version 1, sec 500, time 42, teams 3 and 7 and slot 2 give "R_1_500_42_3_7_2.k4r". Equal
    // arguments within one second give the same name.
    return "R_" + std::to_string(ver) + "_" + std::to_string(sec) + "_" + std::to_string(time) + "_" +
           std::to_string(team1) + "_" + std::to_string(team2) + "_" + std::to_string(slot) + EXTENSION_STR;
}

std::optional<FullReplayData> K4RReplayCookie::loadReplay(std::string_view name, std::string* rawData) {
    if (rawData) rawData->clear();
    if (!isPlainName(name)) {
        engine::Log::warning("no replay file may be named " + std::string(name));
        return std::nullopt;
    }
    return readReplayFile(folderPath() + std::string(name), name, rawData);
}

std::optional<FullReplayData> K4RReplayCookie::readReplayFile(const std::string& path, std::string_view name,
                                                              std::string* rawData) {
    if (rawData) rawData->clear();
    // An empty path is how K4RReplayLoader passes on a name it refused, so the warning is logged
    // here too.
    if (path.empty()) {
        engine::Log::warning("no replay file may be named " + std::string(name));
        return std::nullopt;
    }
    platform::Files::ReadResult file = platform::Files::read(path, MAX_FILE_BYTES);
    if (file.status == platform::Files::ReadResult::Status::Missing)
        engine::Log::warning("no replay file " + std::string(name));
    if (!file.ok()) return std::nullopt;
    // Handed out before parsing: filled bytes do not mean that a replay is returned.
    if (rawData) *rawData = file.bytes;
    return fromFileBytes(file.bytes, name);
}

std::optional<FullReplayData> K4RReplayCookie::fromFileBytes(std::string_view compressed,
                                                             std::string_view what) {
    std::optional<std::string> xml = GZip::Decompress(compressed, MAX_XML_BYTES);
    if (!xml) {
        engine::Log::warning("replay " + std::string(what) + " is not a whole gzip file of at most " +
                             std::to_string(MAX_XML_BYTES >> 20) + " MiB");
        return std::nullopt;
    }
    std::string error;
    std::optional<FullReplayData> replay = DeserializeObject(*xml, error);
    if (!replay) engine::Log::warning("replay " + std::string(what) + " is no replay: " + error);
    return replay;
}

void K4RReplayCookie::deleteReplay(std::string_view name) {
    if (!isPlainName(name)) return;
    // DataFolder takes paths relative to itself, hence FOLDER and not folderPath().
    const std::string relative = std::string(FOLDER) + std::string(name);
    if (platform::DataFolder::exists(relative)) platform::DataFolder::remove(relative);
}

void K4RReplayCookie::deleteSlot(int slot) {
    int deleted = 0;
    for (const SimpleReplayData& replay : getAllReplays(slot)) {
        if (platform::DataFolder::remove(std::string(FOLDER) + replay.name)) ++deleted;
    }
    if (deleted > 0)
        engine::Log::debug("deleted " + std::to_string(deleted) + " replays of slot " + std::to_string(slot));
}

std::string K4RReplayCookie::SerializeObject(const FullReplayData& replay) {
    return ReplayXml::write(replay);
}

std::optional<FullReplayData> K4RReplayCookie::DeserializeObject(std::string_view bytes, std::string& error) {
    return ReplayXml::read(bytes, error);
}
