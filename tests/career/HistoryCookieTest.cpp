/*
 * Saves season histories through K4RHistoryCookie, then checks both what it reads back and the raw
 * keys in the settings store. A slot's text sits under K4R_HISTORY_ plus its number, and text that
 * could not be read is kept under the same key with .bad added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "career/K4RHistoryCookie.h"
#include "platform/SettingsStore.h"

namespace {

using History = std::vector<K4RHistroyVO>;

// Seasons are numbered from 0 by the list's size before each push, so {10, 12} gives season 0 with
// 10 goals and season 1 with 12.
History seasons(std::initializer_list<int> goals) {
    History history;
    for (int g : goals) {
        K4RHistroyVO season;
        season.season = static_cast<int>(history.size());
        season.goals = g;
        season.cupRecords = {K4RCupHistoryVO{5, 2, g, 1, 28, 3}};
        history.push_back(season);
    }
    return history;
}

platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

class HistoryStore : public TempDataFolder {};

TEST_F(HistoryStore, EachSlotKeepsItsOwnHistoryAcrossARestart) {
    EXPECT_TRUE(K4RHistoryCookie::getHistory(0).empty());
    ASSERT_TRUE(K4RHistoryCookie::setHistory(0, seasons({10, 12})));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, seasons({3})));
    // Without reopening, the reads below could be answered from memory.
    reopenSettings();
    EXPECT_EQ(K4RHistoryCookie::getHistory(0), seasons({10, 12}));
    EXPECT_EQ(K4RHistoryCookie::getHistory(1), seasons({3}));
    EXPECT_TRUE(store().hasKey("K4R_HISTORY_0"));

    ASSERT_TRUE(K4RHistoryCookie::removeHistory(1));
    EXPECT_FALSE(store().hasKey("K4R_HISTORY_1"));
    EXPECT_TRUE(K4RHistoryCookie::getHistory(1).empty());
    EXPECT_EQ(K4RHistoryCookie::getHistory(0), seasons({10, 12}));
}

TEST_F(HistoryStore, AnUnreadableHistoryReadsEmptyAndIsNeverLost) {
    // Cut off inside the goals element, so it cannot parse as a list.
    const std::string unreadable = "<ArrayOfK4RHistroyVO><K4RHistroyVO><goals>1x";
    ASSERT_TRUE(store().setString("K4R_HISTORY_2", unreadable));
    EXPECT_TRUE(K4RHistoryCookie::getHistory(2).empty());
    EXPECT_EQ(store().getString("K4R_HISTORY_2"), unreadable);

    // The season model writes the list it read (empty) plus the new season: the old text moves aside.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(2, seasons({7})));
    EXPECT_EQ(K4RHistoryCookie::getHistory(2), seasons({7}));
    EXPECT_EQ(store().getString("K4R_HISTORY_2.bad"), unreadable);
    // The main key is readable by now, so this second save must leave the .bad copy as it was.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(2, seasons({7, 8})));
    EXPECT_EQ(store().getString("K4R_HISTORY_2.bad"), unreadable);

    // Removal clears the set-aside copy along with the slot's own key.
    ASSERT_TRUE(K4RHistoryCookie::removeHistory(2));
    EXPECT_FALSE(store().hasKey("K4R_HISTORY_2"));
    EXPECT_FALSE(store().hasKey("K4R_HISTORY_2.bad"));
}

}  // namespace
