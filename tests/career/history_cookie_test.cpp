/*
 * Checks that finished seasons survive in the settings store, one key per save slot, and that
 * career totals add them to the running season. K4RHistoryCookie turns a list of seasons into text
 * under its slot's key and back, while K4RHistoryUtil reads the list of the current career's slot.
 * Some tests go to the store directly, to plant damaged text or to see which keys exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RHistoryUtil.h"
#include "platform/SettingsStore.h"

namespace {

using History = std::vector<K4RHistroyVO>;

// Makes one season per goal figure, numbered from 0 by the list's size before the push: {10, 12}
// gives seasons 0 and 1. The goals also go into a nested cup record, so comparing two histories
// covers the inner list too.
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

// Fetched on each call, so no test holds a reference across reopenSettings().
platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

class HistoryStore : public TempDataFolder {};

TEST_F(HistoryStore, EachSlotKeepsItsOwnHistoryAcrossARestart) {
    EXPECT_TRUE(K4RHistoryCookie::getHistory(0).empty());
    ASSERT_TRUE(K4RHistoryCookie::setHistory(0, seasons({10, 12})));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, seasons({3})));
    // Reopening makes the next reads depend on what was stored, not on what the writes left in
    // memory.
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
    // Broken in two ways: "1x" is no number and the elements are not closed.
    const std::string unreadable = "<ArrayOfK4RHistroyVO><K4RHistroyVO><goals>1x";
    ASSERT_TRUE(store().setString("K4R_HISTORY_2", unreadable));
    EXPECT_TRUE(K4RHistoryCookie::getHistory(2).empty());
    EXPECT_EQ(store().getString("K4R_HISTORY_2"), unreadable);

    // The season model writes the list it read (empty) plus the new season: the old text moves aside.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(2, seasons({7})));
    EXPECT_EQ(K4RHistoryCookie::getHistory(2), seasons({7}));
    EXPECT_EQ(store().getString("K4R_HISTORY_2.bad"), unreadable);
    // The text being replaced is readable this time, so it must not overwrite the one set aside.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(2, seasons({7, 8})));
    EXPECT_EQ(store().getString("K4R_HISTORY_2.bad"), unreadable);

    // Removing a slot also removes its set-aside text, or the next career there would inherit it.
    ASSERT_TRUE(K4RHistoryCookie::removeHistory(2));
    EXPECT_FALSE(store().hasKey("K4R_HISTORY_2"));
    EXPECT_FALSE(store().hasKey("K4R_HISTORY_2.bad"));
}

TEST_F(HistoryStore, AHistoryThatWouldNotReadBackIsNotWritten) {
    ASSERT_TRUE(K4RHistoryCookie::setHistory(0, seasons({10})));
    History withNul = seasons({10, 12});
    // The explicit length keeps the NUL inside the name; without it the string would end at "An".
    // XML cannot hold that character, so setHistory() refuses the list and leaves the earlier one
    // in place.
    withNul[1].playerName = std::string("An\0n", 4);
    EXPECT_FALSE(K4RHistoryCookie::setHistory(0, withNul));
    EXPECT_EQ(K4RHistoryCookie::getHistory(0), seasons({10}));
}

TEST_F(HistoryStore, CareerTotalsAddTheFinishedSeasonsToTheRunningOne) {
    EXPECT_EQ(K4RHistoryUtil::totalGoals(), 0);  // no career
    K4RGlobalStatusVO career;
    career.saveSlotID = 1;
    K4RGlobalCookie::setCurrentLeagueData(career);
    EXPECT_TRUE(K4RHistoryUtil::histories().empty());
    EXPECT_EQ(K4RHistoryUtil::totalMatches(), 0);  // round 1 of the first season
    // With no matches and no chances both ratios must be 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(K4RHistoryUtil::goalsPerMatch(), 0);
    EXPECT_FLOAT_EQ(K4RHistoryUtil::accuracy(), 0);

    History done = seasons({10, 12});
    done[0].assists = 4;
    done[0].matches = 30;
    done[0].chances = 60;
    done[1].matches = 30;
    done[1].chances = 50;
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, done));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(0, seasons({99})));  // another slot's
    career.goals = 3;
    career.assists = 1;
    career.round = 11;
    career.chances = 30;
    K4RGlobalCookie::setCurrentLeagueData(career);
    // Goals are 10 + 12 + 3. Matches are 30 + 30 plus the 10 rounds before round 11. Accuracy is
    // goals plus assists, 25 + 5, over 60 + 50 + 30 chances.
    EXPECT_EQ(K4RHistoryUtil::totalGoals(), 25);
    EXPECT_EQ(K4RHistoryUtil::totalAssists(), 5);
    EXPECT_EQ(K4RHistoryUtil::totalMatches(), 70);
    EXPECT_FLOAT_EQ(K4RHistoryUtil::accuracy(), 30.0f / 140.0f);
    EXPECT_FLOAT_EQ(K4RHistoryUtil::goalsPerMatch(), 25.0f / 70.0f);
    // Percentages are cut toward zero, not rounded: 45.6 gives 45 and -45.6 gives -45.
    EXPECT_EQ(K4RHistoryUtil::makePercent(0.456f), 45);
    EXPECT_EQ(K4RHistoryUtil::makePercent(-0.456f), -45);
}

}  // namespace
