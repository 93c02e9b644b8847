#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/FullReplayData.h"
#include "replay/SimpleReplayData.h"

// The saved replays: one gzip file of the replay's XML per replay, in one folder shared by the three save
// slots. The slot is part of the name, so a slot's replays are listed, counted and deleted by name alone.
class K4RReplayCookie {
public:
    static constexpr int REPLAY_VER = 1;
    static constexpr const char* EXTENSION_STR = ".k4r";
    static constexpr const char* FOLDER = "/replays/";
    // A replay file is outside input: a larger file, or one that unpacks to more, is no replay. The XML
    // bound is the largest recording the reader takes (every list at its bound, each body with its
    // skeleton, every value at its longest: 265.2 MiB) and no more, so unpacking stops there.
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;
    static constexpr std::size_t MAX_XML_BYTES = 266u << 20;

    static std::string folderPath();

    // The slot's replays, oldest first: by sec, then by name. Names off the grammar are left out.
    static std::vector<SimpleReplayData> getAllReplays(int slot);
    static bool isSlotFull(int slot, int maxReplaySlots);
    // The name of a replay saved now.
    static std::string getReplayName(int ver, int time, int team1, int team2, int slot);
    static std::string replayNameAt(std::uint32_t sec, int ver, int time, int team1, int team2, int slot);
    // sec of the local time now.
    static std::uint32_t nowSec();

    // Read, unpacked and parsed at once; rawData gets the file's bytes when it could be read. Null, logged,
    // for a missing or unreadable file and for one that is no replay.
    static std::optional<FullReplayData> loadReplay(std::string_view name, std::string* rawData = nullptr);
    // loadReplay of a full path found before: safe on a worker thread.
    static std::optional<FullReplayData> readReplayFile(const std::string& path, std::string_view name,
                                                        std::string* rawData);
    // The file's bytes as a replay: unpacked and parsed, null (logged with what) when they are none.
    static std::optional<FullReplayData> fromFileBytes(std::string_view compressed, std::string_view what);
    static void deleteReplay(std::string_view name);
    // Every replay of the slot; files whose name does not follow the grammar are kept.
    static void deleteSlot(int slot);

    static std::string SerializeObject(const FullReplayData& replay);
    // Null for bytes that are no replay file's XML.
    static std::optional<FullReplayData> DeserializeObject(std::string_view bytes, std::string& error);

    // A bare file name of the folder: no path, nothing that climbs out.
    static bool isPlainName(std::string_view name);
};
