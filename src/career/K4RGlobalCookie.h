#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RGlobalStatusVO.h"

// The store of the career being played: the record in memory and the three slot files under
// "/leaguedata/" in the data folder. Every change to the career is made in memory and then written
// whole with saveCurrentLeague; the file, not the memory, is what the next scene reads.
//
// Slot files are outside input. Only the three slot names are ever read or written, whatever a setting
// says. A slot file that was read whole but holds no career (damaged, cut short, of another kind, from
// a newer game, too large) is moved aside as "<name>.bad-<n>" when it is loaded or a new career is made
// in its slot, and the slot reads as empty. A file the system refuses to read at the moment (EIO,
// EMFILE, EACCES) is never moved: it is read again on the next call.
//
// A save that fails is reported (false, logged) and leaves the old file whole. The record in memory keeps
// its changes and counts as unsaved: the next save writes them, and a load first tries that save; when it
// fails again a load of the same slot keeps the memory rather than read the older file over it.
class K4RGlobalCookie {
public:
    static constexpr const char* lastUsedDataNameKey = "lastUsedDataName";
    static constexpr std::array<const char*, 3> DATA_NAMES = {"NEW_DATA1", "NEW_DATA2", "NEW_DATA3"};
    static constexpr const char* FOLDER = "/leaguedata/";
    static constexpr int MAX_BAD_COPIES = 100;

    enum class SlotState {
        Empty,          // no file
        Career,         // a career that reads
        Damaged,        // read whole, holds no career
        CannotReadNow,  // the file is there but could not be read at this moment
    };
    struct SlotRead {
        SlotState state = SlotState::Empty;
        std::optional<K4RGlobalStatusVO> record;  // with Career only
    };

    // The current record, or null. A load replaces it: read it again after one, never keep it across.
    static K4RGlobalStatusVO* currentLeagueData() { return current().get(); }
    // Replaces the current record and writes nothing.
    static void setCurrentLeagueData(K4RGlobalStatusVO record);
    static void clearCurrentLeagueData();

    // The slot file last loaded or created; "" when none is remembered. Writing "" forgets it.
    static std::string lastUsedDataName();
    static bool setLastUsedDataName(std::string_view name);

    // "" (logged) for a slot other than 0, 1 or 2: the slot index comes from the settings store.
    static std::string getNameBySlotIndex(int slot);
    static bool isDataName(std::string_view name);
    static std::string folderPath();
    // The slot file that saveCurrentLeague writes.
    static const std::string& current_data_name();

    // The whole slot file; none when there is no such file, it cannot be read or it is too large.
    static std::optional<std::vector<std::uint8_t>> retrive(std::string_view name);
    // Reads and decodes a slot file; a query that never moves or changes anything.
    static SlotRead readSlot(std::string_view name);
    // The slot holds a career, or a file that cannot be read at this moment: such a slot is not offered
    // as empty, so that no new career is made over it by mistake. A query, like readSlot.
    static bool haveDataInSlot(int slot);
    // The career in that slot file; none when there is none. A damaged file is moved aside.
    static std::optional<K4RGlobalStatusVO> getData(std::string_view name);
    // Makes that slot the current one and loads it; false when it holds no career. When the file of the
    // current career cannot be read at this moment, the record in memory stays (it is what was saved).
    static bool setCurrentLeauge(std::string_view name);
    // Replaces the slot file atomically; false when it could not be written, or the bytes are empty or
    // more than a slot file may hold.
    static bool save(std::string_view name, std::span<const std::uint8_t> bytes);
    // False, with the file untouched, when there is no current record or slot.
    static bool saveCurrentLeague();
    // Saves the new career, remembers its slot and loads it back. A damaged file it replaces is moved
    // aside first. When the save fails the record stays current and unsaved and the slot is not
    // remembered.
    static bool createLeagueData(K4RGlobalStatusVO record, std::string_view name);
    // The slot file, the slot's saved replays and its history. The current record goes too when it is
    // this slot's, so that no later save brings the slot back.
    static void Delete(std::string_view name, int slot);
    // The replays live above the career: the game's start-up hands in the replay store's deletion of a
    // slot's replays, which Delete runs. Without it a slot's deletion keeps its replays.
    using SlotReplaysDeleter = std::function<void(int slot)>;
    static void setSlotReplaysDeleter(SlotReplaysDeleter deleter) { replaysDeleter() = std::move(deleter); }

    // The current record holds changes that a save failed to write.
    static bool hasUnsavedChanges() { return unsaved(); }
    // Forgets the record, the slot name and the unsaved mark (tests, a new data folder).
    static void reset();

private:
    static std::unique_ptr<K4RGlobalStatusVO>& current();
    static std::string& currentName();
    static bool& unsaved();
    static SlotReplaysDeleter& replaysDeleter();
    static std::optional<K4RGlobalStatusVO> loaded(std::string_view name, SlotRead slot);
    static void moveAside(std::string_view name);
};
