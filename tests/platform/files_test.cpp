/*
 * Drives the atomic save, the capped read and the clean-up of leftover temporaries in a scratch
 * folder, with failures forced into chosen system calls. A save is judged by what writeAtomic()
 * returns, what the target then holds and which names remain in the folder. Faults are held by
 * Files rather than passed to a call, so each test sets them just before the call they are meant
 * for. Log lines are captured where the message is part of what the caller relies on.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

using test::LogCapture;
using test::TempDir;

class FilesTest : public ::testing::Test {
protected:
    TempDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string target_ = dir_.file("NEW_DATA1");
    // 100003 bytes: long enough to need many pieces when writes are cut short, and the different
    // ending exposes a lost tail.
    std::string newContent_ = std::string(100000, 'n') + "end";
};

// The faults give the call to hit, which occurrence of it, the error to report and the largest
// piece one write may take. MidWrite, with {Write, 5, EIO, 4096}, lets four pieces or 16384 bytes
// through and fails the fifth.
struct FaultCase {
    const char* name;
    Files::Faults faults;
};

class FilesFaultTest : public FilesTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FilesFaultTest, FailureKeepsTheOldFileLeavesNoTemporaryAndReportsFalse) {
    test::writeFile(target_, "old content");
    Files::setFaults(GetParam().faults);
    LogCapture log;

    EXPECT_FALSE(Files::writeAtomic(target_, newContent_));

    EXPECT_EQ(test::readFile(target_), "old content");
    // The full listing is compared, so a temporary left under whatever name would fail the test.
    EXPECT_EQ(dir_.names(), std::vector<std::string>{"NEW_DATA1"});
    EXPECT_TRUE(log.contains("cannot save " + target_));
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, FilesFaultTest,
    ::testing::Values(FaultCase{"Open", {Files::Op::Open, 1, EACCES, 0}},
                      FaultCase{"FirstWrite", {Files::Op::Write, 1, ENOSPC, 0}},
                      // Small pieces so the failure lands with part of the data already written.
                      FaultCase{"MidWrite", {Files::Op::Write, 5, EIO, 4096}},
                      FaultCase{"Sync", {Files::Op::Sync, 1, EIO, 0}},
                      FaultCase{"Rename", {Files::Op::Rename, 1, EXDEV, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FilesTest, ReplacesTheFileWhole) {
    test::writeFile(target_, "old content");
    ASSERT_TRUE(Files::writeAtomic(target_, newContent_));
    // The second content is much shorter than the first, so a save that wrote over the old bytes
    // in place would leave a long tail behind.
    ASSERT_TRUE(Files::writeAtomic(target_, "second"));
    EXPECT_EQ(test::readFile(target_), "second");
    EXPECT_EQ(dir_.names(), std::vector<std::string>{"NEW_DATA1"});
}

TEST_F(FilesTest, LeftoversOfAnEarlierRunWithTheSameProcessIdDoNotStopASave) {
    // As an earlier game with this process id (pid 1 in a container) left them, killed mid-save.
    for (int n = 1; n <= 3000; ++n)
        test::writeFile(target_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n), "old");
    ASSERT_TRUE(Files::writeAtomic(target_, newContent_));
    EXPECT_EQ(test::readFile(target_), newContent_);
    // The 3000 leftovers plus the saved file: a save neither reuses nor deletes temporaries that
    // it did not create.
    EXPECT_EQ(dir_.names().size(), 3001u);
}

TEST_F(FilesTest, StaleTemporariesAreRemovedAndLiveOnesAndOtherFilesKept) {
    for (const char* name : {"NEW_DATA1", "NEW_DATA1.bad-1", "settings.db", "settings.db-wal",
                             "NEW_DATA1.tmp-1-1", "NEW_DATA2.tmp-0123456789abcdef", "NEW_DATA3.tmp-live"}) {
        test::writeFile(dir_.file(name), "x");
    }
    std::filesystem::create_directory(dir_.file("folder.tmp-1"));
    // A save in progress in another process holds its temporary's lock.
    const int live = ::open(dir_.file("NEW_DATA3.tmp-live").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // The lock must be held before the clean-up runs, as it is the only thing that tells this file
    // from a stale one. The other two temporaries are unlocked, which gives the count of 2.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    // A flock lock belongs to an open file: even this process's clean-up, opening it anew, finds it taken.
    EXPECT_EQ(Files::removeStaleTemporaries(dir_.path()), 2);
    ::close(live);

    EXPECT_EQ(dir_.names(), (std::vector<std::string>{"NEW_DATA1", "NEW_DATA1.bad-1", "NEW_DATA3.tmp-live",
                                                      "folder.tmp-1", "settings.db", "settings.db-wal"}));
    // Closing the descriptor released the lock, so the same file now counts as stale. The folder
    // with a matching name stays both times.
    EXPECT_EQ(Files::removeStaleTemporaries(dir_.path()), 1);
    EXPECT_EQ(Files::removeStaleTemporaries(dir_.file("missing")), 0);
}

TEST_F(FilesTest, ShortWritesAndInterruptedCallsStillWriteEverything) {
    // Each write takes at most 7 bytes and the second is interrupted. The 100003 bytes need 14287
    // successful writes, the last of a single byte, so the writer must carry on from the right
    // offset each time.
    Files::setFaults({Files::Op::Write, 2, EINTR, 7});
    ASSERT_TRUE(Files::writeAtomic(target_, newContent_));
    EXPECT_EQ(test::readFile(target_), newContent_);

    Files::setFaults({Files::Op::Sync, 1, EINTR, 0});
    ASSERT_TRUE(Files::writeAtomic(target_, "synced"));
    EXPECT_EQ(test::readFile(target_), "synced");
}

TEST_F(FilesTest, FolderSyncFailureAfterTheRenameIsStillReported) {
    test::writeFile(target_, "old content");
    Files::setFaults({Files::Op::SyncFolder, 1, EIO, 0});
    LogCapture log;
    // False here does not mean that the old file is still in place: the rename has happened and
    // the new content is visible, but it is not known to have reached the disk.
    EXPECT_FALSE(Files::writeAtomic(target_, "new"));
    EXPECT_EQ(test::readFile(target_), "new");
    EXPECT_EQ(dir_.names(), std::vector<std::string>{"NEW_DATA1"});
    EXPECT_TRUE(log.contains("syncing the folder"));
}

TEST_F(FilesTest, MissingFolderFailsWithoutCreatingIt) {
    LogCapture log;
    EXPECT_FALSE(Files::writeAtomic(dir_.file("leaguedata/NEW_DATA1"), "x"));
    EXPECT_TRUE(dir_.names().empty());
    EXPECT_TRUE(log.contains("cannot save"));
}

TEST_F(FilesTest, ReadAllHonoursTheCapAndTellsMissingFromBroken) {
    test::writeFile(target_, "0123456789");
    // The cap is inclusive: 10 bytes pass a cap of 10 and are refused at 9, with no shortened
    // content handed back.
    EXPECT_EQ(Files::readAll(target_, 10).value_or("none"), "0123456789");
    EXPECT_EQ(Files::readAll(target_).value_or("none"), "0123456789");

    LogCapture log;
    EXPECT_FALSE(Files::readAll(target_, 9));
    EXPECT_TRUE(log.contains("larger than 9 bytes"));
    EXPECT_FALSE(Files::readAll(dir_.path()));
    EXPECT_TRUE(log.contains("not a regular file"));

    // Earlier failures have already logged lines, so the number of lines is compared rather than
    // expecting an empty log.
    std::size_t logged = log.lines().size();
    EXPECT_FALSE(Files::readAll(dir_.file("missing")));
    EXPECT_EQ(log.lines().size(), logged) << "a missing file is an empty slot, not an error";

    using Status = Files::ReadResult::Status;
    EXPECT_EQ(Files::read(dir_.file("missing")).status, Status::Missing);
    EXPECT_EQ(Files::read(target_, 9).status, Status::TooLarge);
    EXPECT_EQ(Files::read(dir_.path()).status, Status::NotAFile);
    // Failing to open an existing file must give Failed and not Missing, or a caller could take a
    // save it cannot read for an empty slot.
    Files::setFaults({Files::Op::OpenRead, 1, EMFILE, 0});
    Files::ReadResult refused = Files::read(target_);
    EXPECT_EQ(refused.status, Status::Failed);
    EXPECT_EQ(refused.error, EMFILE);
    Files::setFaults({Files::Op::Read, 1, EIO, 0});
    EXPECT_EQ(Files::read(target_).status, Status::Failed);
    EXPECT_TRUE(log.contains(std::strerror(EIO)));
    // The fault hit just the one read, so the same file can be read again without clearing
    // anything.
    Files::ReadResult again = Files::read(target_);
    EXPECT_EQ(again.status, Status::Ok);
    EXPECT_EQ(again.bytes, "0123456789");
}

// The optional carries the difference: it holds an empty text for an empty file and has no value
// when the read fails.
TEST_F(FilesTest, ReadAllOfAnEmptyFileIsEmptyNotMissing) {
    test::writeFile(target_, "");
    ASSERT_TRUE(Files::readAll(target_));
    EXPECT_TRUE(Files::readAll(target_)->empty());
}

}  // namespace
}  // namespace platform
