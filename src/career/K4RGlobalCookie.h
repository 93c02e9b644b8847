#pragma once
#include <array>
#include <memory>
#include <string>

#include "career/K4RGlobalStatusVO.h"

// The store of the career being played: the record in memory and the names of the three slot files.
// Reading and writing the slot files sits on the platform's atomic files and is added with them.
class K4RGlobalCookie {
public:
    static constexpr const char* lastUsedDataNameKey = "lastUsedDataName";
    static constexpr std::array<const char*, 3> DATA_NAMES = {"NEW_DATA1", "NEW_DATA2", "NEW_DATA3"};

    // The current record, or null. A load replaces it: read it again after one, never keep it across.
    static K4RGlobalStatusVO* currentLeagueData() { return current().get(); }
    static void setCurrentLeagueData(K4RGlobalStatusVO record) {
        current() = std::make_unique<K4RGlobalStatusVO>(std::move(record));
    }
    static void clearCurrentLeagueData() { current().reset(); }

    // "" (logged) for a slot other than 0, 1 or 2: the slot index comes from the settings store.
    static std::string getNameBySlotIndex(int slot);

private:
    static std::unique_ptr<K4RGlobalStatusVO>& current();
};
