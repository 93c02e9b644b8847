/*
 * Exercises the career save slots from creation through saving, reloading, damage, disk faults and
 * deletion. K4RGlobalCookie keeps one current career in memory together with the slot it belongs
 * to; each slot is a file under /leaguedata/, while the last used name and the season history live
 * in the settings store. The tests therefore compare three things: the record in memory, the bytes
 * of the slot file and the full listing of the folder. A restart is imitated by
 * K4RGlobalCookie::reset, with reopenSettings where the settings matter too. Slots count from 0
 * and file names from 1, so slot 1 is NEW_DATA2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/RecordLimits.h"
#include "career/SeralizeUtil.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "replay/K4RReplayCookie.h"
#include "support/FullDiskVfs.h"
#include "support/TestSupport.h"

namespace {

using platform::test::readFile;
using platform::test::writeFile;

// The same slot always gives an equal record, so a test can save career(1) and later compare what
// it loads with a fresh career(1). The lists, the contract and the offer are filled so that nested
// data takes part in the round trip.
K4RGlobalStatusVO career(int slot) {
    K4RGlobalStatusVO r;
    r.saveSlotID = slot;
    r.playerName = "Ann";
    r.leagueIndex = "10015_1";
    r.myClub = 28;
    r.energy = 12;
    r.coin = 100;
    r.leagueTeamsStatus = {{28, 1, 0, 0, 0, 2, 1}, {29, 0, 1, 0, 0, 1, 2}};
    r.contract = K4RContractVO{1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.offerList = {K4ROfferVO{31, 4}};
    r.ver = K4RGlobalStatusVO::CURRENT_VER;
    return r;
}

// Adds views of the save folder. Comparing the whole listing, not just one file, also catches
// temporary or set-aside files left behind by a save.
class CareerSlots : public TempDataFolder {
protected:
    std::string slotFile(const char* name) const { return file(std::string("/leaguedata/") + name); }

    // Every file of the save folder, by name.
    std::vector<std::string> saveFolder() const {
        std::vector<std::string> names;
        // The iterator throws when the folder does not exist, so this is for use after a career
        // was created or ensureFolder was called.
        for (const auto& entry : std::filesystem::directory_iterator(file("/leaguedata/")))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, and the tests compare the listing with a fixed one.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CareerSlots, AFreshInstallHasNoCareer) {
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(slot)) << slot;
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "");
    // Loading a missing slot fails without creating its file, and so does saving with no career
    // loaded.
    EXPECT_FALSE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA1"));
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_FALSE(std::filesystem::exists(slotFile("NEW_DATA1")));
}

TEST_F(CareerSlots, ACareerRoundTripsThroughItsSlotFile) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA2");
    EXPECT_EQ(K4RGlobalCookie::current_data_name(), "NEW_DATA2");
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(*K4RGlobalCookie::currentLeagueData(), career(1));
    EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(0));
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(1));
    EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(2));

    // Two saves in a row leave exactly the second state, read back from the file alone.
    K4RGlobalCookie::currentLeagueData()->coin = 150;
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    K4RGlobalCookie::currentLeagueData()->coin = 175;
    K4RGlobalCookie::currentLeagueData()->shownNewsList.push_back("news_1");
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    // Built from a fresh sample and not copied from memory, so the comparison would notice any
    // other field that changed along the way.
    K4RGlobalStatusVO expected = career(1);
    expected.coin = 175;
    expected.shownNewsList = {"news_1"};
    // Both caches are dropped, so the name of the last slot has to come from the settings on disk
    // and the career from its file.
    K4RGlobalCookie::reset();
    reopenSettings();
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA2"), expected);
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(K4RGlobalCookie::lastUsedDataName()));
    EXPECT_EQ(*K4RGlobalCookie::currentLeagueData(), expected);
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
}

// Three behaviours are told apart for damaged content: queries leave the file alone, loading
// renames it to a numbered .bad- copy, and the slot then reads as empty.
TEST_F(CareerSlots, AnUnreadableSlotIsMovedAsideAndReadsAsEmpty) {
    std::vector<std::uint8_t> good = SeralizeUtil::SerializeObject(career(1));
    // Valid bytes are the starting point, so each altered copy fails for the one reason its case
    // names.
    const std::string bytes(good.begin(), good.end());
    std::string newer = bytes;
    newer[4] = 2;  // a format version this build does not know
    std::string foreign = bytes;
    foreign[0] = 'P';
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "this is not a career"},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"one byte short", bytes.substr(0, bytes.size() - 1)},
        {"of a newer game", newer},
        {"of another kind", foreign},
        {"larger than a slot can be", std::string(SeralizeUtil::MAX_SLOT_BYTES + 1, 'x')},
    };
    // Copies are numbered upwards across the whole test: the first case ends as .bad-1, the
    // seventh as .bad-7, and the file replaced at the end as .bad-8.
    int aside = 0;
    for (const Case& c : cases) {
        // No career has been created yet, so nothing else has made the folder the file goes into.
        ASSERT_TRUE(platform::DataFolder::ensureFolder("/leaguedata/"));
        writeFile(slotFile("NEW_DATA2"), c.content);
        // Asking is only a query: the file stays until it is loaded.
        EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(1)) << c.what;
        EXPECT_EQ(K4RGlobalCookie::readSlot("NEW_DATA2").state, K4RGlobalCookie::SlotState::Damaged)
            << c.what;
        EXPECT_EQ(readFile(slotFile("NEW_DATA2")), c.content) << c.what;
        // Loading is the step that moves the file. The result has to be false with no current
        // career, or a later save could write into a slot that was never read.
        EXPECT_FALSE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2")) << c.what;
        EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr) << c.what;
        EXPECT_FALSE(std::filesystem::exists(slotFile("NEW_DATA2"))) << c.what;
        const std::string kept = slotFile("NEW_DATA2") + ".bad-" + std::to_string(++aside);
        EXPECT_TRUE(std::filesystem::exists(kept) && readFile(kept) == c.content) << c.what;
        EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(1)) << c.what;
    }
    // A new career made in a slot that shows as empty keeps the damaged file it replaces, as do the
    // copies already aside.
    writeFile(slotFile("NEW_DATA2"), "damaged, never loaded");
    ASSERT_FALSE(K4RGlobalCookie::haveDataInSlot(1));
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(1));
    EXPECT_EQ(readFile(slotFile("NEW_DATA2") + ".bad-" + std::to_string(++aside)), "damaged, never loaded");
    // Seven cases plus the replaced file give 8 copies, and the new career's own file makes 9,
    // which is 2 + 7. No copy has overwritten another.
    EXPECT_EQ(saveFolder().size(), 2u + std::size(cases));
}

// A read error says nothing about the content, so the file must not be treated as damaged: nothing
// is moved aside, and the same call works once the system can read again.
TEST_F(CareerSlots, ASlotTheSystemCannotReadNowStaysInPlaceAndReadsLater) {
    using State = K4RGlobalCookie::SlotState;
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    const std::string saved = readFile(slotFile("NEW_DATA2"));
    struct Case {
        const char* what;
        platform::Files::Op op;
        int error;
    };
    const Case cases[] = {
        {"too many open files", platform::Files::Op::OpenRead, EMFILE},
        {"no permission", platform::Files::Op::OpenRead, EACCES},
        {"an I/O error mid-read", platform::Files::Op::Read, EIO},
    };
    // Each fault hits the first read after it is set, and only that one.
    auto failNextRead = [](const Case& c) { platform::Files::setFaults({c.op, 1, c.error, 0}); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the career the previous case left loaded; with it in memory a failed load would
        // keep it and return true.
        K4RGlobalCookie::reset();
        failNextRead(c);
        // The first call uses up the fault and the second reads the file normally, so the pair
        // also shows that the failure leaves no lasting state.
        EXPECT_EQ(K4RGlobalCookie::readSlot("NEW_DATA2").state, State::CannotReadNow);
        EXPECT_EQ(K4RGlobalCookie::readSlot("NEW_DATA2").state, State::Career);
        failNextRead(c);
        // An unreadable slot still counts as taken. Reported as empty, it could be chosen for a
        // new career that replaces the existing one.
        EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(1)) << "not offered as an empty slot";
        failNextRead(c);
        EXPECT_FALSE(K4RGlobalCookie::getData("NEW_DATA2"));
        EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA2"), career(1));
        failNextRead(c);
        EXPECT_FALSE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
        EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
        EXPECT_EQ(readFile(slotFile("NEW_DATA2")), saved);

        // The hub entered again while the file cannot be read keeps the career it has.
        ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
        failNextRead(c);
        // Returns true although the read failed, because the career of this very slot is already
        // in memory. The same call after a reset, above, returns false.
        EXPECT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
        ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
        EXPECT_EQ(*K4RGlobalCookie::currentLeagueData(), career(1));
    }
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
}

TEST_F(CareerSlots, AFailedSaveKeepsTheOldFileAndTheChangesInMemory) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    const std::string before = readFile(slotFile("NEW_DATA2"));
    K4RGlobalCookie::currentLeagueData()->coin = 999;

    platform::Files::Faults midWrite;
    // Writes are cut to 64 bytes and the third one fails, so at most 128 bytes are out when the
    // save breaks off. The old file can only survive if the new bytes do not go straight over it.
    midWrite.failOp = platform::Files::Op::Write;
    midWrite.failOnCall = 3;
    midWrite.maxWriteChunk = 64;
    platform::Files::setFaults(midWrite);
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_EQ(readFile(slotFile("NEW_DATA2")), before);
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
    EXPECT_TRUE(K4RGlobalCookie::hasUnsavedChanges());
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->coin, 999);

    // Re-entering the hub while the disk still fails keeps the memory rather than the older file.
    platform::Files::Faults noOpen;
    noOpen.failOp = platform::Files::Op::Open;
    platform::Files::setFaults(noOpen);
    // There are unsaved changes, so entering the slot again must not simply read the file: that
    // would bring back the old coin count of 100 and lose 999.
    EXPECT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->coin, 999);
    EXPECT_TRUE(K4RGlobalCookie::hasUnsavedChanges());
    EXPECT_EQ(readFile(slotFile("NEW_DATA2")), before);

    // Once the disk works again the same re-entry writes the changes and reads them back.
    platform::Files::resetFaults();
    EXPECT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
    EXPECT_FALSE(K4RGlobalCookie::hasUnsavedChanges());
    // getData reads the slot's file, so 999 here shows that the changes were written before the
    // reload.
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA2")->coin, 999);
}

TEST_F(CareerSlots, ACareerThatCannotBeCreatedStaysInMemoryAndIsNotRemembered) {
    platform::Files::Faults noSync;
    // A failed sync counts as a failed save even though the writes went through, and the slot file
    // must not appear.
    noSync.failOp = platform::Files::Op::Sync;
    platform::Files::setFaults(noSync);
    EXPECT_FALSE(K4RGlobalCookie::createLeagueData(career(2), "NEW_DATA3"));
    EXPECT_FALSE(std::filesystem::exists(slotFile("NEW_DATA3")));
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "");
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->saveSlotID, 2);
    EXPECT_TRUE(K4RGlobalCookie::hasUnsavedChanges());

    platform::Files::resetFaults();
    // The slot name is kept along with the career in memory, so a plain save is enough to finish
    // the creation that failed.
    EXPECT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA3"), career(2));
}

TEST_F(CareerSlots, ACareerBeyondWhatASlotMayHoldIsNotSavedAndTheOldFileStays) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    const std::string before = readFile(slotFile("NEW_DATA2"));
    // One entry over the limit. The save is refused as a whole, not shortened, because a file
    // beyond the limits could not be loaded again.
    K4RGlobalCookie::currentLeagueData()->shownNewsList.assign(RecordLimits::MAX_LIST_COUNT + 1, "news_1");
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_TRUE(K4RGlobalCookie::hasUnsavedChanges());
    EXPECT_EQ(readFile(slotFile("NEW_DATA2")), before);
    EXPECT_FALSE(
        K4RGlobalCookie::save("NEW_DATA2", std::vector<std::uint8_t>(RecordLimits::MAX_SLOT_BYTES + 1)));
    EXPECT_EQ(readFile(slotFile("NEW_DATA2")), before);

    // At the limit it saves, and the next load finds the same career rather than a damaged file.
    K4RGlobalCookie::currentLeagueData()->shownNewsList.pop_back();
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    // Copied by value, since the reset below discards the record the pointer leads to.
    const K4RGlobalStatusVO saved = *K4RGlobalCookie::currentLeagueData();
    K4RGlobalCookie::reset();
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA2"));
    EXPECT_EQ(*K4RGlobalCookie::currentLeagueData(), saved);
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});

    K4RGlobalStatusVO huge = career(2);
    huge.playerName.assign(RecordLimits::MAX_TEXT_BYTES + 1, 'a');
    EXPECT_FALSE(K4RGlobalCookie::createLeagueData(huge, "NEW_DATA3"));
    EXPECT_FALSE(std::filesystem::exists(slotFile("NEW_DATA3")));
}

// The simulated full disk acts on the settings store, which holds the history. Slot files go
// through platform::Files, so their lack of space has to be injected separately.
class CareerSlotsOnAFullDisk : public CareerSlots {
protected:
    platform::test::FullDiskVfs disk_;  // outlives the shared settings store, closed in TearDown
};

TEST_F(CareerSlotsOnAFullDisk, TheCareerStillLoadsAndSlotAndHistorySaveTogetherOnceThereIsSpace) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    K4RHistroyVO first;
    first.goals = 10;
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, {first}));

    // The game starts again on a disk that is full.
    K4RGlobalCookie::reset();
    reopenSettings();
    disk_.setFull(true);
    ASSERT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA2");
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(K4RGlobalCookie::lastUsedDataName()));
    // Loading a career and reading its history must work without writing anything, or a full disk
    // would lock the player out.
    EXPECT_EQ(K4RHistoryCookie::getHistory(1), std::vector<K4RHistroyVO>{first});

    // The season ends while it is full: neither the slot nor the history is written.
    K4RHistroyVO second;
    second.season = 1;
    second.goals = 12;
    K4RGlobalCookie::currentLeagueData()->season = 1;
    // Fails the next write only, so the slot can be saved further down without clearing the faults
    // first.
    platform::Files::setFaults({platform::Files::Op::Write, 1, ENOSPC, 0});
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_FALSE(K4RHistoryCookie::setHistory(1, {first, second}));

    // Space comes back within the same run: both are written.
    disk_.setFull(false);
    EXPECT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_TRUE(K4RHistoryCookie::setHistory(1, {first, second}));
    reopenSettings();
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA2")->season, 1);
    EXPECT_EQ(K4RHistoryCookie::getHistory(1), (std::vector<K4RHistroyVO>{first, second}));
}

TEST_F(CareerSlots, NothingIsSavedWithoutARecordOrASlot) {
    // Sets a record without naming a slot, so the save has no file to go to. The second half is
    // the reverse: a slot was used, but its record has been cleared.
    K4RGlobalCookie::setCurrentLeagueData(career(0));
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());  // no slot loaded yet
    K4RGlobalCookie::clearCurrentLeagueData();
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(0), "NEW_DATA1"));
    const std::string saved = readFile(slotFile("NEW_DATA1"));
    K4RGlobalCookie::clearCurrentLeagueData();
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    // Empty data is refused, since writing it would replace a good career with a file that reads
    // as damaged.
    EXPECT_FALSE(K4RGlobalCookie::save("NEW_DATA1", {}));
    EXPECT_EQ(readFile(slotFile("NEW_DATA1")), saved);
}

TEST_F(CareerSlots, OnlyTheThreeSlotNamesAreEverReadOrWritten) {
    ASSERT_TRUE(platform::DataFolder::ensureFolder("/leaguedata/"));
    // This file lies one level above the slots, exactly where "../victim" would lead if a name
    // were joined to the folder unchecked.
    writeFile(file("/victim"), "keep me");
    const std::vector<std::uint8_t> bytes = SeralizeUtil::SerializeObject(career(0));
    for (const char* name :
         {"../victim", "NEW_DATA1/../../victim", "/victim", "NEW_DATA4", "", "new_data1"}) {
        if (*name) {
            EXPECT_FALSE(K4RGlobalCookie::setLastUsedDataName(name)) << name;
        }
        EXPECT_FALSE(K4RGlobalCookie::save(name, bytes)) << name;
        EXPECT_FALSE(K4RGlobalCookie::retrive(name)) << name;
        EXPECT_FALSE(K4RGlobalCookie::getData(name)) << name;
        K4RGlobalCookie::Delete(name, 0);
    }
    // A career made for a name that is no slot goes nowhere, not over the slot loaded before.
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(0), "NEW_DATA1"));
    EXPECT_FALSE(K4RGlobalCookie::createLeagueData(career(2), "../victim"));
    // The failed creation has also let go of NEW_DATA1. Had the old slot stayed current, this save
    // would have put career 2 into it.
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1"), career(0));
    K4RGlobalCookie::Delete("NEW_DATA1", 0);

    // A setting changed behind the game's back does not reach outside the slots either.
    platform::SettingsStore::shared().setString(K4RGlobalCookie::lastUsedDataNameKey, "../victim");
    EXPECT_FALSE(K4RGlobalCookie::setCurrentLeauge(K4RGlobalCookie::lastUsedDataName()));
    EXPECT_EQ(readFile(file("/victim")), "keep me");
    EXPECT_TRUE(saveFolder().empty());
}

TEST_F(CareerSlots, DeletingASlotTakesItsReplaysAndHistoryAndNothingElse) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(1), "NEW_DATA2"));
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(career(2), "NEW_DATA3"));
    K4RHistroyVO season;
    season.goals = 12;
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, {season}));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(2, {season, season}));
    ASSERT_TRUE(platform::DataFolder::ensureFolder("/replays/"));
    // The last number is the slot, compared as a whole: for slot 2 the files 100 and 102 go. Slot
    // 1, slot 12, the name with x in place of a number and the .txt file stay.
    const std::vector<std::string> replays = {"R_1_100_0_0_0_2.k4r", "R_1_101_0_0_0_1.k4r",
                                              "R_1_102_0_0_0_2.k4r", "R_1_103_0_0_0_12.k4r",
                                              "R_1_x_0_0_0_2.k4r",   "R_1_104_0_0_0_2.txt"};
    for (const std::string& name : replays)
        writeFile(file("/replays/" + name), "replay");

    K4RGlobalCookie::setSlotReplaysDeleter(K4RReplayCookie::deleteSlot);
    K4RGlobalCookie::Delete("NEW_DATA3", 2);
    // The deleter is static and would otherwise stay set for the tests that follow.
    K4RGlobalCookie::setSlotReplaysDeleter(nullptr);

    EXPECT_EQ(saveFolder(), std::vector<std::string>{"NEW_DATA2"});
    EXPECT_EQ(platform::DataFolder::list("/replays/", "*"),
              (std::vector<std::string>{"R_1_101_0_0_0_1.k4r", "R_1_103_0_0_0_12.k4r", "R_1_104_0_0_0_2.txt",
                                        "R_1_x_0_0_0_2.k4r"}));
    EXPECT_FALSE(platform::SettingsStore::shared().hasKey(K4RHistoryCookie::keyOf(2)));
    EXPECT_EQ(K4RHistoryCookie::getHistory(1).size(), 1u);
    // It was the current career: no later save may bring the slot back.
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(2));
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(1));
}

}  // namespace
