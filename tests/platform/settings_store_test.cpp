/*
 * Drives a key-value settings store, kept in an SQLite file, through round trips, refused writes,
 * damage, locks, a full disk and a folder without write rights. Many tests change the file or its
 * surroundings behind the store's back and then open it again, so the checks see what is on disk.
 * Raw SQLite connections play other programs and killed runs. The read-only cases run in a forked
 * child that gives up its rights and sends its findings back as text through a pipe. The last
 * tests use the process-wide store, whose place depends on the data folder's root.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/FullDiskVfs.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::LogCapture;
using test::TempDir;

// Gives each test a folder of its own with an open store in it. Members are built in the order
// declared, so the folder exists before the path is derived from it, and destroyed in reverse, so
// the store goes before its folder.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store_.open(path_)) << "cannot open " << path_; }
    // The close makes later reads come from the file through a new connection. A failed ASSERT
    // returns from this helper only: the failure is recorded, but the calling test runs on.
    void reopen() {
        store_.close();
        ASSERT_TRUE(store_.open(path_));
    }

    TempDir dir_;
    std::string path_ = dir_.file("settings.db");
    SettingsStore store_;
};

TEST_F(SettingsStoreTest, EveryTypeSurvivesAReopen) {
    const std::string unicode = "J\xC3\xBCrgen \xE4\xB8\xAD\xE6\x96\x87";
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold one character.
    const std::string withNul("a\0b", 3);
    ASSERT_TRUE(store_.setInt("graphicQuality", 3));
    ASSERT_TRUE(store_.setInt("min", INT_MIN));
    ASSERT_TRUE(store_.setInt("max", INT_MAX));
    // 0.35 has no exact binary form and is compared with EXPECT_EQ after the reopen, so the store
    // must give back the very same float, not a rounded one.
    ASSERT_TRUE(store_.setFloat("soundVol", 0.35f));
    ASSERT_TRUE(store_.setFloat("whole", 1.0f));
    ASSERT_TRUE(store_.setString("lastUsedDataName", "NEW_DATA2"));
    ASSERT_TRUE(store_.setString("name", unicode));
    ASSERT_TRUE(store_.setString("nul", withNul));
    ASSERT_TRUE(store_.setString("empty", ""));

    reopen();

    EXPECT_EQ(store_.getInt("graphicQuality"), 3);
    EXPECT_EQ(store_.getInt("min"), INT_MIN);
    EXPECT_EQ(store_.getInt("max"), INT_MAX);
    EXPECT_EQ(store_.getFloat("soundVol"), 0.35f);
    // The default differs from the stored value: if a whole number came back from the database as
    // an int, the type would not match and 7 would show it.
    EXPECT_EQ(store_.getFloat("whole", 7.0f), 1.0f);
    EXPECT_EQ(store_.getString("lastUsedDataName"), "NEW_DATA2");
    EXPECT_EQ(store_.getString("name"), unicode);
    EXPECT_EQ(store_.getString("nul"), withNul);
    // A visible default tells a stored empty string from a missing key.
    EXPECT_EQ(store_.getString("empty", "default"), "");
    EXPECT_TRUE(store_.hasKey("empty"));
}

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(store_.setInt("int", 5));
    ASSERT_TRUE(store_.setFloat("float", 2.5f));
    ASSERT_TRUE(store_.setString("string", "5"));

    // Nothing is converted, even where it would be exact: the int 5 does not read as 5.0, nor the
    // text "5" as 5. The defaults differ from the stored values, so a conversion would be noticed.
    EXPECT_EQ(store_.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store_.getString("int", "d"), "d");
    EXPECT_EQ(store_.getInt("float", -1), -1);
    EXPECT_EQ(store_.getString("float", "d"), "d");
    EXPECT_EQ(store_.getInt("string", -1), -1);
    EXPECT_EQ(store_.getFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store_.getInt("missing", 42), 42);

    // Writing another type replaces the key's type.
    ASSERT_TRUE(store_.setString("int", "now text"));
    EXPECT_EQ(store_.getInt("int", -1), -1);
    EXPECT_EQ(store_.getString("int"), "now text");
}

TEST_F(SettingsStoreTest, FlagsArePresenceAndReadingNeverCreates) {
    // Reading a missing key must leave no row behind, or the presence check that follows would
    // find a flag nobody set.
    EXPECT_EQ(store_.getInt("isTutoDone"), 0);
    EXPECT_FALSE(store_.hasKey("isTutoDone"));

    ASSERT_TRUE(store_.setInt("isTutoDone", 1));
    ASSERT_TRUE(store_.setInt("isSoundOn", 1));
    EXPECT_TRUE(store_.hasKey("isTutoDone"));
    EXPECT_TRUE(store_.deleteKey("isTutoDone"));
    EXPECT_FALSE(store_.hasKey("isTutoDone"));
    EXPECT_TRUE(store_.deleteKey("isTutoDone")) << "deleting a missing key is not a failure";
    EXPECT_TRUE(store_.hasKey("isSoundOn"));

    EXPECT_TRUE(store_.deleteAll());
    // The reopen shows that the deletion reached the file and not just the open connection.
    reopen();
    EXPECT_FALSE(store_.hasKey("isSoundOn"));
}

TEST_F(SettingsStoreTest, LongXmlValuesAndHostileKeysAreStoredVerbatim) {
    std::string xml = "<?xml version=\"1.0\"?><list>";
    while (xml.size() < std::size_t{64} * 1024)
        xml += "<K4RHistroyVO><team>O'Brien \"FC\"</team><goals>12</goals></K4RHistroyVO>";
    xml += "</list>";
    // Pasted into SQL text, this key would end its own literal and run the DELETE. The row under
    // "keep" would then be gone, or a key cut short to K4R_HISTORY_0 would appear, and the checks
    // after the reopen look for both.
    const std::string hostileKey = "K4R_HISTORY_0'); DELETE FROM settings; --";
    ASSERT_TRUE(store_.setString("keep", "me"));
    ASSERT_TRUE(store_.setString(hostileKey, xml));

    reopen();

    EXPECT_EQ(store_.getString(hostileKey), xml);
    EXPECT_EQ(store_.getString("keep"), "me");
    EXPECT_FALSE(store_.hasKey("K4R_HISTORY_0"));
}

TEST_F(SettingsStoreTest, RefusedAndClosedWritesReportFalse) {
    LogCapture log;
    // SQLite stores a bound NaN as NULL, so it could not be read back as a float. The write is
    // refused, leaves no row and names the key in the log.
    EXPECT_FALSE(store_.setFloat("soundVol", std::nanf("")));
    EXPECT_FALSE(store_.hasKey("soundVol"));
    EXPECT_TRUE(log.contains("soundVol"));

    // After an explicit close, writes report false instead of opening the store again, unlike
    // after an open that failed.
    store_.close();
    EXPECT_FALSE(store_.setInt("a", 1));
    EXPECT_FALSE(store_.setString("a", "x"));
    EXPECT_FALSE(store_.deleteKey("a"));
    EXPECT_EQ(store_.getInt("a", 9), 9);
    EXPECT_EQ(store_.getString("a", "d"), "d");
    EXPECT_TRUE(log.contains("not open"));
}

// Bytes 4096.. are the table's page in a fresh store; overwriting them breaks it.
void damageSecondPage(const std::string& path) {
    std::string bytes = test::readFile(path);
    // Bytes 4096 to 4295 are overwritten, so the file has to reach past them; a shorter one would
    // be indexed out of range.
    ASSERT_GT(bytes.size(), 4096u + 200u);
    // The first page with the file's header stays as it was and the length does not change, so the
    // file still looks like a database and the damage has to be found in the table's page.
    for (std::size_t i = 4096; i < 4096 + 200; ++i)
        bytes[i] = static_cast<char>(0xA5);
    test::writeFile(path, bytes);
}

TEST_F(SettingsStoreTest, CorruptFilesAreMovedAsideAndAnEmptyStoreTakesOver) {
    struct Case {
        const char* name;
        void (*corrupt)(const std::string& path);
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) { test::writeFile(p, std::string(8192, 'x')); }},
        {"damaged page", damageSecondPage},
    };
    // Each damaged store is kept under a name of its own: a second never replaces the first.
    const std::string copies[] = {path_ + ".corrupt", path_ + ".corrupt-2"};
    // Keeps the bytes of each ruined file, so that the second pass can check the first copy again.
    std::string broken[2];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // In the second pass this goes into the store that replaced the first broken file, so the
        // next break happens with a .corrupt copy already in the folder.
        ASSERT_TRUE(store_.setString("lastUsedDataName", "NEW_DATA1"));
        // The store must let go of the file before it is overwritten from outside; an open
        // connection could still answer from its cache.
        store_.close();
        c.corrupt(path_);
        broken[i] = test::readFile(path_);

        LogCapture log;
        SettingsStore::OpenResult result = store_.open(path_);

        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.recovered);
        EXPECT_TRUE(log.contains(copies[i]));
        // Pass 0 checks .corrupt; pass 1 checks .corrupt again and then .corrupt-2. Comparing
        // inside EXPECT_TRUE keeps thousands of binary bytes out of a failure message.
        for (std::size_t kept = 0; kept <= i; ++kept)
            EXPECT_TRUE(test::readFile(copies[kept]) == broken[kept]) << copies[kept];
        EXPECT_FALSE(store_.hasKey("lastUsedDataName"));
        // The replacement has to be a lasting store as well: it takes a write and gives it back
        // after another open.
        ASSERT_TRUE(store_.setInt("isTutoDone", 1));
        reopen();
        EXPECT_EQ(store_.getInt("isTutoDone"), 1);
    }
}

// A write whose WAL was never checkpointed, as a crash leaves it, then a broken header.
void crashThenBreakTheHeader(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Closing the last connection normally checkpoints the WAL and deletes it. With this option
    // set before the close, the new row stays in the WAL alone.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Needs the settings table to exist already, with key and value as its only columns, since the
    // INSERT names none.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES ('energy', 12)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = test::readFile(path);
    // An SQLite file begins with a fixed 16-byte signature, and without it SQLite does not accept
    // the file as a database. The replacement is 16 characters long too, so nothing behind it
    // shifts.
    bytes.replace(0, 16, "garbage garbage!");
    test::writeFile(path, bytes);
}

TEST_F(SettingsStoreTest, WhatWasOnlyInTheWalIsKeptAsideToo) {
    store_.close();
    crashThenBreakTheHeader(path_);
    // Confirms the set-up: if the row were not in the WAL at this point, the checks below would
    // prove nothing about it.
    ASSERT_NE(test::readFile(path_ + "-wal").find("energy"), std::string::npos);

    SettingsStore::OpenResult result = store_.open(path_);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.recovered);
    // SQLite may fold the WAL into the broken file when it lets go of it; either way it is not lost.
    bool kept = test::readFile(path_ + ".corrupt").find("energy") != std::string::npos ||
                test::readFile(path_ + ".corrupt-wal").find("energy") != std::string::npos;
    EXPECT_TRUE(kept);
    // The row kept aside must not turn up in the new store, as it might if the old WAL stayed
    // under the store's own name.
    EXPECT_FALSE(store_.hasKey("energy"));
}

// Another program's connection to the same file.
class OtherConnection {
public:
    // EXPECT is used because a fatal ASSERT needs a function returning void and cannot stand in a
    // constructor.
    explicit OtherConnection(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(db_); }
    // The object owns its handle, and a copy would close the same one twice.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    // Runs the statements in the text one after another until one fails, and returns SQLite's
    // result code. No busy timeout is set, so a lock held elsewhere gives an error at once.
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Takes effect in the destructor's close, so it has to be called before the object goes out of
    // scope.
    void noCheckpointOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// A missing WAL counts as 0, because the error goes into ec instead of being thrown.
std::uintmax_t walSize(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path + "-wal", ec);
    return ec ? 0 : size;
}

// A career's history: a text of about 16 KB, written again with every save.
std::string historyText(int season) {
    // The text depends on the season alone, so a check can build the expected value again instead
    // of keeping it.
    std::string xml = "<ArrayOfK4RHistroyVO>";
    while (xml.size() < std::size_t{16} * 1024)
        xml += "<K4RHistroyVO><season>" + std::to_string(season) + "</season></K4RHistroyVO>";
    return xml + "</ArrayOfK4RHistroyVO>";
}

TEST_F(SettingsStoreTest, TheWalStaysSmallHoweverManySavesThereAre) {
    for (int save = 0; save < 100; ++save) {
        ASSERT_TRUE(store_.setString("K4R_HISTORY_" + std::to_string(save % 3), historyText(save)));
        ASSERT_TRUE(store_.setInt("energy", save % 12));
        // Measured while the store is open, since a normal close would delete the WAL and hide its
        // growth. A hundred texts of about 16 KB push some 1.6 MB through it.
        ASSERT_LE(walSize(path_), SettingsStore::kJournalSizeLimit) << "after save " << save;
    }
    // Saves whose number divides by 3 go to this key, and 99 is the last of them.
    EXPECT_EQ(store_.getString("K4R_HISTORY_0"), historyText(99));

    // A large WAL an older build left is cut down when the store opens, and what it held is kept.
    store_.close();
    {
        // WAL mode is recorded in the file, so this plain connection uses it as well. The inner
        // block closes the connection before the WAL is measured.
        OtherConnection older(path_);
        older.noCheckpointOnClose();
        // The history text holds no single quote and can be pasted into the SQL. Eighty updates of
        // about 16 KB add up to some 1.3 MB, enough for the size check after the block.
        for (int save = 0; save < 80; ++save)
            ASSERT_EQ(older.exec(("UPDATE settings SET value = '" + historyText(save) +
                                  "' WHERE key = 'K4R_HISTORY_0'")
                                     .c_str()),
                      SQLITE_OK);
    }
    ASSERT_GT(walSize(path_), 1000000u);
    ASSERT_TRUE(store_.open(path_));
    EXPECT_LE(walSize(path_), SettingsStore::kJournalSizeLimit);
    // Save 79 was in the WAL only. Cutting the WAL without first moving its content into the file
    // would bring back the text of save 99.
    EXPECT_EQ(store_.getString("K4R_HISTORY_0"), historyText(79));
}

TEST_F(SettingsStoreTest, WritesFailClearlyWhileAnotherProgramHoldsTheLock) {
    ASSERT_TRUE(store_.setInt("energy", 12));
    OtherConnection other(path_);
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction keeps it until the COMMIT
    // further down.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE; INSERT INTO settings VALUES ('other', 1)"), SQLITE_OK);
    store_.close();
    // The 50ms is handed over at open, hence the close before it. Opening has to succeed even
    // though another connection holds the write lock.
    ASSERT_TRUE(store_.open(path_, 50ms));

    LogCapture log;
    EXPECT_FALSE(store_.setInt("energy", 11));
    EXPECT_TRUE(log.contains("locked"));
    EXPECT_EQ(store_.getInt("energy"), 12) << "readers are not blocked and the old value is intact";

    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    EXPECT_TRUE(store_.setInt("energy", 11));
    EXPECT_EQ(store_.getInt("energy"), 11);
    EXPECT_EQ(store_.getInt("other"), 1);
}

TEST(SettingsStoreOpen, LockedFileFailsToOpenAndIsNotTakenForCorrupt) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    // This file is made by plain SQLite and so uses the default rollback journal, where BEGIN
    // EXCLUSIVE shuts out readers too. That is why even the open fails here, unlike in the test
    // above.
    OtherConnection other(path);
    ASSERT_EQ(
        other.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                   "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('k', 1)"),
        SQLITE_OK);

    SettingsStore store;
    SettingsStore::OpenResult result = store.open(path, 50ms);
    EXPECT_FALSE(result.ok);
    // A locked file is whole. Taking it for a damaged one would move another program's live data
    // aside.
    EXPECT_FALSE(result.recovered);
    EXPECT_NE(result.error.find("locked"), std::string::npos) << result.error;
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));

    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    ASSERT_TRUE(store.open(path, 50ms));
    EXPECT_EQ(store.getInt("k"), 1);
}

// No SetUp opens the store here, because each test decides whether the disk is already full at the
// first open.
class FullDiskSettingsTest : public ::testing::Test {
protected:
    test::FullDiskVfs disk_;  // declared first: the store's files go through it until the store is gone
    TempDir dir_;
    std::string path_ = dir_.file("settings.db");
    SettingsStore store_;
};

TEST_F(FullDiskSettingsTest, OnAFullDiskTheStoreStillReadsAndWritesOnceThereIsSpace) {
    ASSERT_TRUE(store_.open(path_));
    ASSERT_TRUE(store_.setString("lastUsedDataName", "NEW_DATA2"));
    ASSERT_TRUE(store_.setString("K4R_HISTORY_1", historyText(3)));
    store_.close();
    disk_.setFull(true);

    LogCapture log;
    SettingsStore::OpenResult result = store_.open(path_);
    ASSERT_TRUE(result.ok) << result.error;
    // Opening read-only counts as success: ok and readOnly are both set, and the saved values can
    // be read.
    EXPECT_TRUE(result.readOnly);
    EXPECT_TRUE(store_.isReadOnly());
    EXPECT_EQ(store_.getString("lastUsedDataName"), "NEW_DATA2");
    EXPECT_EQ(store_.getString("K4R_HISTORY_1"), historyText(3));
    EXPECT_FALSE(store_.setInt("energy", 5));
    EXPECT_TRUE(log.contains("read-only"));
    EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt"));

    disk_.setFull(false);
    // Nothing reopens the store in between: the write itself finds that there is space again and
    // ends the read-only state.
    EXPECT_TRUE(store_.setInt("energy", 5));
    EXPECT_FALSE(store_.isReadOnly());
    store_.close();
    ASSERT_TRUE(store_.open(path_));
    EXPECT_EQ(store_.getInt("energy"), 5);
    EXPECT_EQ(store_.getString("K4R_HISTORY_1"), historyText(3));
}

TEST_F(FullDiskSettingsTest, AStoreThatCouldNotOpenIsTriedAgainOnLaterReadsAndWrites) {
    disk_.setFull(true);
    EXPECT_FALSE(store_.open(path_)) << "not even an empty store can be made";
    EXPECT_EQ(store_.getInt("graphicQuality", 3), 3);
    EXPECT_FALSE(store_.setInt("isTutoDone", 1));

    disk_.setFull(false);
    // The store is new and empty, so the default comes back; the effect that matters is checked on
    // the next line.
    EXPECT_EQ(store_.getInt("isTutoDone", 7), 7);
    EXPECT_TRUE(store_.isOpen()) << "the read opened it";
    EXPECT_TRUE(store_.setInt("isTutoDone", 1));

    // A write alone opens it again too.
    store_.close();
    disk_.setFull(true);
    // A path without a file is needed for the open to fail. The one at path_ exists by now and
    // could open read-only, as in the test above.
    EXPECT_FALSE(store_.open(path_ + "-second"));
    disk_.setFull(false);
    EXPECT_TRUE(store_.setInt("isTutoDone", 1));
    EXPECT_EQ(store_.getInt("isTutoDone"), 1);
}

// What `body` returns, run in a child process that may not write `folder`: as root, which writes
// whatever the permissions say, the child first becomes the unprivileged user "nobody". Nothing when no
// such process can be had here (rights that cannot be dropped, a folder that stays writable).
std::optional<std::string> runWithoutWriteRights(const std::string& folder,
                                                 const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    // Exit code by which the child says that the case cannot be tried here. The parent turns it
    // into nullopt, while other failures become text.
    constexpr int kCannot = 77;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    // The pipe is made before the fork so that both processes hold it. The child leaves through
    // _exit, because returning would run the remaining tests a second time and a normal exit would
    // run the parent's cleanup handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The order matters: groups first, then the group id, then the user id, because after
        // setuid the process may no longer change its groups.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kCannot);
        // access judges by the real user id, which setuid called as root changes along with the
        // effective one.
        if (::access(folder.c_str(), W_OK) == 0) ::_exit(kCannot);
        const std::string out = body();
        for (std::size_t done = 0; done < out.size();) {
            // A write to a pipe may take only part of the text, so the loop goes on from what was
            // accepted.
            const ssize_t n = ::write(pipeFds[1], out.data() + done, out.size() - done);
            if (n <= 0) ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    // The parent's write end is closed above, or read would never see the end of the data. Reading
    // comes before waitpid, because a child with more text than the pipe holds would block while
    // the parent waited for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    // After a failed fork nobody holds the write end, so the loop above ends at once and the
    // failure is reported here.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child process";
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return std::nullopt;
    // The added text makes the caller's comparison fail and shows how far the child got, with the
    // raw wait status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return out + "(the child failed: " + std::to_string(status) + ")";
    return out;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorted lists can be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

// A data folder the game may not write (a read-only medium, another user's folder) with the store as a
// run left it: closed, or killed with its last write only in the WAL.
class ReadOnlyFolderSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0) << "the unprivileged child must reach the folder";
    }
    // Removing files needs a writable folder, so the rights must be back before dir_ is cleaned
    // up. This also runs after a skip or a failed assertion.
    void TearDown() override { setModes(0755, 0644); }

    // Sets folder_ and path_, which the other helpers rely on, so it comes before them. The
    // language "de" is the value that a killed run later changes.
    void makeStore(const std::string& folder) {
        folder_ = folder;
        path_ = folder + "/settings.db";
        ASSERT_TRUE(std::filesystem::create_directory(folder_));
        SettingsStore store;
        ASSERT_TRUE(store.open(path_));
        ASSERT_TRUE(store.setString("lastUsedDataName", "NEW_DATA2"));
        ASSERT_TRUE(store.setString("language", "de"));
        ASSERT_TRUE(store.setString("K4R_HISTORY_1", historyText(3)));
    }
    // A run killed after this write: it is only in the WAL, beside the WAL's index.
    void killedAfterWriting(const char* sql) {
        OtherConnection killed(path_);
        killed.noCheckpointOnClose();
        ASSERT_EQ(killed.exec(sql), SQLITE_OK);
    }
    void setModes(mode_t folder, mode_t files) {
        // Empty until makeStore has run, as on the first pass of the test's loop.
        if (folder_.empty()) return;
        ::chmod(folder_.c_str(), 0755);
        // The folder was opened up first so that its files can be listed and reached whatever mode
        // it had; its final mode comes last.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            ::chmod(entry.path().c_str(), files);
        ::chmod(folder_.c_str(), folder);
    }
    // What the store opened there reads, and whether it takes a write, as lines.
    std::string whatTheStoreReads() const {
        // Runs in the child, where a failed expectation would not reach the parent's results, so
        // the findings are returned as text. A "-" marks a setting that could not be read.
        SettingsStore store;
        const SettingsStore::OpenResult result = store.open(path_);
        const bool history = store.getString("K4R_HISTORY_1") == historyText(3);
        return std::string("open ") + (result.ok ? "yes" : "no") + (result.readOnly ? ", read-only" : "") +
               "\nslot " + store.getString("lastUsedDataName", "-") + "\nlanguage " +
               store.getString("language", "-") + "\nhistory " + (history ? "kept" : "lost") + "\nwrite " +
               (store.setInt("energy", 5) ? "taken" : "refused") + "\n";
    }

    TempDir dir_;
    std::string folder_;
    std::string path_;
};

TEST_F(ReadOnlyFolderSettingsTest, TheRememberedSettingsReadAndNothingIsWritten) {
    // The language tells which source was read: "fr" is in the WAL alone, "de" in the main file.
    struct Case {
        const char* left;
        bool killed;
        bool walIndexKept;
        const char* language;
    };
    const Case cases[] = {
        {"closed", false, false, "de"},
        {"killed, the WAL and its index left", true, true, "fr"},
        // A WAL cannot be read without an index, and none can be written: the file alone is read.
        {"killed, the WAL's index lost", true, false, "de"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Gives the previous pass's folder its write rights back before folder_ moves on to the
        // next one; TearDown reaches just the last.
        setModes(0755, 0644);
        makeStore(dir_.file("data" + std::to_string(++n)));
        if (c.killed) {
            killedAfterWriting("UPDATE settings SET value = 'fr' WHERE key = 'language'");
            ASSERT_TRUE(std::filesystem::exists(path_ + "-wal"));
        }
        // For a file that is already gone, as after a normal close, remove just returns false.
        if (!c.walIndexKept) std::filesystem::remove(path_ + "-shm");
        // 0555 still lets the child enter and list the folder but not create or delete in it; 0444
        // keeps it from changing the files already there.
        setModes(0555, 0444);
        const std::vector<std::string> before = namesIn(folder_);

        const std::optional<std::string> read =
            runWithoutWriteRights(folder_, [&] { return whatTheStoreReads(); });
        if (!read) GTEST_SKIP() << "no process here is kept from writing a read-only folder";
        EXPECT_EQ(*read, std::string("open yes, read-only\nslot NEW_DATA2\nlanguage ") + c.language +
                             "\nhistory kept\nwrite refused\n");
        // A WAL, an index or a .corrupt copy made by the open would show up here as an extra name.
        EXPECT_EQ(namesIn(folder_), before) << "nothing made in the folder";
    }
}

class SharedSettingsTest : public ::testing::Test {
protected:
    TempDir dir_;
};

TEST_F(SharedSettingsTest, OpensLazilyUnderTheDataFolder) {
    DataFolder::setRoot(dir_.file("data"));
    ASSERT_TRUE(SettingsStore::shared().setInt("currentSlotIndex", 2));
    EXPECT_TRUE(std::filesystem::exists(dir_.file("data/settings.db")));

    // Dropping the shared store makes the next call build it again, so the 2 has to come from the
    // file.
    SettingsStore::resetShared();
    EXPECT_EQ(SettingsStore::shared().getInt("currentSlotIndex"), 2);

    SettingsStore::resetShared();
    DataFolder::setRoot(dir_.file("other"));
    // After the reset the new root counts, and the store there has never seen this key.
    EXPECT_FALSE(SettingsStore::shared().hasKey("currentSlotIndex"));
}

TEST_F(SharedSettingsTest, UnusableFolderGivesAClosedStoreNotACrash) {
    // A regular file in the parent's place keeps the data folder from being created even for root,
    // whom permissions would not stop.
    test::writeFile(dir_.file("file"), "x");
    DataFolder::setRoot(dir_.file("file/data"));
    LogCapture log;
    SettingsStore& store = SettingsStore::shared();
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.setInt("isTutoDone", 1));
    EXPECT_EQ(store.getInt("graphicQuality", 3), 3);
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace platform
